#pragma once

#include <cups/ipp.h>

#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace testing_print {

// What the stand-in does on a connection.
enum class ServerManner {
    Answers,           // answers as a print server with one default printer
    Closes,            // takes the connection and closes it at once
    AnswersJunk,       // reads the request and answers a line that is no HTTP
    AnswersJunkBody,   // answers "200 OK" with a body that is no IPP message
    NoDefault,         // answers that it has no default printer
    RefusesJob,        // refuses the job with `refusal` and `refusalWords`
    StallsInDocument,  // stops reading the document after `stallAfter` bytes
    AbortsJob,         // takes the document and answers that the job was aborted
};

// A small print server on a socket of its own folder, one thread per connection: enough
// of HTTP and IPP for a print of one document (the default printer, Create-Job,
// Send-Document, Cancel-Job), with the manner of failing that a test asks for. It
// records the jobs it saw cancelled, the names of the jobs and the document bytes it read.
class StandInPrintServer {
  public:
    explicit StandInPrintServer(ServerManner manner);
    ~StandInPrintServer();
    StandInPrintServer(const StandInPrintServer&) = delete;
    StandInPrintServer& operator=(const StandInPrintServer&) = delete;

    QString socket() const { return socket_; }

    // The answer to Create-Job when the manner is RefusesJob.
    ipp_status_t refusal = IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS;
    QString refusalWords;
    // The bytes of the Send-Document request read before the stall.
    int stallAfter = 3000;

    static constexpr int JobId = 17;
    static inline const QString PrinterName = QStringLiteral("stand-in");

    std::vector<int> cancelledJobs() const;
    // The job names of the Create-Job requests, in order.
    std::vector<QString> jobNames() const;
    bool documentComplete() const { return documentComplete_; }

  private:
    void acceptConnections();
    void serve(int connection);

    ServerManner manner_;
    QTemporaryDir dir_;
    QString socket_;
    int listening_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> documentComplete_{false};
    mutable std::mutex mutex_;
    std::vector<int> cancelled_;
    std::vector<QString> jobNames_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

// Sets the print server of the calling thread for the length of a test.
class PrintServerAt {
  public:
    explicit PrintServerAt(const QString& socket);
    ~PrintServerAt();
};

}  // namespace testing_print
