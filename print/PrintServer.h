#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <memory>

namespace print {

// How long the print system may take over any one step of a print (connecting, finding
// the default printer, each request of the job) before the print is given up.
inline constexpr int PrintServerTimeoutMs = 5000;

// The system's default printer as the print server names it, with its default paper.
struct DefaultPrinter {
    QString name;
    QPageSize paper;
};

// One print through the print server (CUPS) on a connection of its own, each step bounded
// by PrintServerTimeoutMs: a server that does not answer, refuses the job or cannot be
// reached throws std::runtime_error "Печать не удалась: " with the reason; with no default
// printer, "Принтер по умолчанию не выбран".
class PrintServer {
  public:
    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    DefaultPrinter defaultPrinter();
    // Hands the PDF document to the printer as one job and checks that the server took it.
    void printPdf(const DefaultPrinter& printer, const QString& title, const QByteArray& pdf);

  private:
    [[noreturn]] void fail();

    struct Connection;
    std::unique_ptr<Connection> connection_;
};

}  // namespace print
