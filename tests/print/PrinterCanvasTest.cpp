// The printer canvas against print servers that fail each in its own way: none at its
// socket or port, one that takes the connection and never answers, and a stand-in server that
// closes, answers junk, has no default printer, refuses the job, stalls in the middle of
// the document or gives the job up. (A real server refusing jobs, down, restarted, stopped
// and without its default printer is walked end to end.)
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstring>
#include <stdexcept>

#include "StandInPrintServer.h"
#include "print/PrintServer.h"
#include "print/PrinterCanvas.h"
#include "support/QStringPrinting.h"

namespace {

using testing_print::PrintServerAt;
using testing_print::ServerManner;
using testing_print::StandInPrintServer;

// The message of the error the end of a one-line document raises; empty when none.
QString printError() {
    print::PrinterCanvas canvas;
    canvas.beginDoc();
    canvas.setFont(print::RowFace, 12, false);
    canvas.textOut(120, 200, QStringLiteral("строка"));
    try {
        canvas.endDoc();
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// A socket file of its own folder: listening (taken by the system, never answered) or
// left without a listener (every connection refused).
class BareSocket {
  public:
    explicit BareSocket(bool listening) : path_(dir_.filePath(QStringLiteral("cups.sock"))) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.toUtf8().constData(), sizeof address.sun_path - 1);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            (listening && ::listen(fd_, 4) != 0))
            throw std::runtime_error("no socket");
    }
    ~BareSocket() { ::close(fd_); }
    QString path() const { return path_; }

  private:
    QTemporaryDir dir_;
    QString path_;
    int fd_ = -1;
};

const QString PrintFailed = QStringLiteral("Печать не удалась: ");

TEST(PrinterCanvas, AMissingSocketIsAServerOutOfReach) {
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("cups.sock"));
    PrintServerAt server(socket);
    EXPECT_EQ(printError(), PrintFailed + QStringLiteral("сервер печати ") + socket +
                                QStringLiteral(" недоступен: сокет не найден"));
}

TEST(PrinterCanvas, ARefusedSocketIsAServerOutOfReach) {
    const BareSocket refusing(false);
    PrintServerAt server(refusing.path());
    EXPECT_EQ(printError(), PrintFailed + QStringLiteral("сервер печати ") + refusing.path() +
                                QStringLiteral(" недоступен: соединение отклонено"));
}

// A port on this machine bound but not listening: every connection to it is refused.
class RefusingPort {
  public:
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("no port");
        port_ = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

  private:
    int fd_ = -1;
    int port_ = 0;
};

TEST(PrinterCanvas, ARefusedPortIsAServerOutOfReach) {
    const RefusingPort refusing;
    PrintServerAt server(refusing.server());
    EXPECT_EQ(printError(), PrintFailed + QStringLiteral("сервер печати ") + refusing.server() +
                                QStringLiteral(" недоступен: соединение отклонено"));
}

// A stopped server: the connection is taken by the system, no answer ever comes.
TEST(PrinterCanvas, AServerThatDoesNotAnswerIsAFailedPrintAfterTheTimeout) {
    const BareSocket silent(true);
    PrintServerAt server(silent.path());
    EXPECT_EQ(printError(), PrintFailed + QStringLiteral("сервер печати не отвечает"));
}

TEST(PrinterCanvas, AServerWithAGoodJobPrintsItWhole) {
    StandInPrintServer stand(ServerManner::Answers);
    PrintServerAt server(stand.socket());
    EXPECT_EQ(printError(), QString());
    EXPECT_TRUE(stand.documentComplete());
    EXPECT_TRUE(stand.cancelledJobs().empty());
}

// A job is named as its document is: by the sheet and the design; a document that no one
// named carries the program's title.
TEST(PrinterCanvas, AJobIsNamedByItsSheetAndTheDesign) {
    StandInPrintServer stand(ServerManner::Answers);
    PrintServerAt server(stand.socket());
    print::PrinterCanvas canvas;
    canvas.nameDocument({QStringLiteral("Тип фрезы"), QStringLiteral("Фреза m 2,5 z 40 класс A")});
    for (int job = 0; job < 2; ++job) {
        canvas.beginDoc();
        canvas.textOut(120, 200, QStringLiteral("строка"));
        canvas.endDoc();
    }
    EXPECT_EQ(stand.jobNames(),
              (std::vector<QString>{QStringLiteral("Тип фрезы — Фреза m 2,5 z 40 класс A"),
                                    QStringLiteral("Расчет червячной фрезы")}));
}

// "No default printer" is the server's word only; a connection closed or an answer that
// is no IPP is the server not answering properly.
TEST(PrinterCanvas, EachWayOfNotFindingTheDefaultPrinterIsNamedForWhatItIs) {
    const struct {
        ServerManner manner;
        QString message;
    } cases[] = {
        {ServerManner::NoDefault, QStringLiteral("Принтер по умолчанию не выбран")},
        {ServerManner::Closes,
         PrintFailed + QStringLiteral("сервер печати не дал правильного ответа")},
        {ServerManner::AnswersJunk,
         PrintFailed + QStringLiteral("сервер печати не дал правильного ответа")},
        {ServerManner::AnswersJunkBody,
         PrintFailed + QStringLiteral("сервер печати не дал правильного ответа")},
    };
    for (const auto& c : cases) {
        StandInPrintServer stand(c.manner);
        PrintServerAt server(stand.socket());
        EXPECT_EQ(printError(), c.message) << static_cast<int>(c.manner);
    }
}

TEST(PrinterCanvas, AJobTheServerRefusesIsNamedInRussianWithTheServersWords) {
    StandInPrintServer stand(ServerManner::RefusesJob);
    stand.refusal = IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS;
    stand.refusalWords = QStringLiteral("Destination \"stand-in\" is not accepting jobs.");
    PrintServerAt server(stand.socket());
    EXPECT_EQ(printError(), PrintFailed + QStringLiteral("принтер не принимает задания: "
                                                         "Destination \"stand-in\" is not "
                                                         "accepting jobs."));
}

// A server that stops reading the document part way: the print fails within a few steps'
// time, and the job left without its document is cancelled on the server.
TEST(PrinterCanvas, AServerStallingInTheDocumentIsAFailedPrintAndItsJobIsCancelled) {
    for (const int stallAfter : {3000, 9000}) {
        StandInPrintServer stand(ServerManner::StallsInDocument);
        stand.stallAfter = stallAfter;
        PrintServerAt server(stand.socket());
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(printError(), PrintFailed + QStringLiteral("сервер печати не отвечает"))
            << stallAfter;
        EXPECT_LT(clock.elapsed(), 6 * print::PrintServerTimeoutMs) << stallAfter;
        EXPECT_FALSE(stand.documentComplete());
        EXPECT_EQ(stand.cancelledJobs(), std::vector<int>{StandInPrintServer::JobId});
    }
}

// A document far larger than the socket takes at once: the stall is met inside the write
// of the document, not in the wait for its answer.
TEST(PrinterCanvas, AServerStallingInALargeDocumentIsAFailedPrintAndItsJobIsCancelled) {
    StandInPrintServer stand(ServerManner::StallsInDocument);
    PrintServerAt at(stand.socket());
    QElapsedTimer clock;
    clock.start();
    QString message;
    try {
        print::PrintServer server;
        server.printPdf(server.defaultPrinter(), QStringLiteral("large"),
                        QByteArray(32 << 20, 'x'));
    } catch (const std::runtime_error& error) {
        message = QString::fromUtf8(error.what());
    }
    EXPECT_EQ(message, PrintFailed + QStringLiteral("сервер печати не отвечает"));
    EXPECT_LT(clock.elapsed(), 6 * print::PrintServerTimeoutMs);
    EXPECT_FALSE(stand.documentComplete());
    EXPECT_EQ(stand.cancelledJobs(), std::vector<int>{StandInPrintServer::JobId});
}

TEST(PrinterCanvas, AJobTheServerGivesUpAfterItsDocumentIsAFailedPrint) {
    StandInPrintServer stand(ServerManner::AbortsJob);
    PrintServerAt server(stand.socket());
    EXPECT_EQ(printError(), PrintFailed + QStringLiteral("сервер печати прервал задание"));
}

}  // namespace
