#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <memory>
#include <stdexcept>

namespace print {

// How long the print system may take over any one step of a print (connecting, finding
// the default printer, each request of the job, each write of the document) before the
// print is given up.
inline constexpr int PrintServerTimeoutMs = 5000;

// The system's default printer as the print server names it, with its default paper.
struct DefaultPrinter {
    QString name;
    QPageSize paper;
};

// One print through the print server (CUPS) on a connection of its own, each step bounded
// by PrintServerTimeoutMs. Every failure throws std::runtime_error "Печать не удалась: "
// with its cause (print/PrintFailures.h): a server out of reach, one that does not answer
// in time, one that answers what is no IPP, a refusal in the server's words, a job the
// server gave up. "Принтер по умолчанию не выбран" only when the server says it has none.
class PrintServer {
  public:
    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    DefaultPrinter defaultPrinter();
    // Hands the PDF document to the printer as one job and checks that the server took
    // it whole; a job left without its document is cancelled.
    void printPdf(const DefaultPrinter& printer, const QString& title, const QByteArray& pdf);

  private:
    std::runtime_error noDefaultPrinter();
    int createJob(const QByteArray& printer, const QByteArray& title);
    void sendDocument(const QByteArray& printer, int job, const QByteArray& title,
                      const QByteArray& pdf);
    static void cancelJob(const QByteArray& printer, int job) noexcept;

    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace print
