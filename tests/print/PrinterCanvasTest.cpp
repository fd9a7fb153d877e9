// The printer canvas against print servers that cannot take the job: none at its socket,
// and one that takes the connection and never answers. (A server that refuses the job,
// and a default printer taken away, are walked end to end with a real server.)
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstring>
#include <stdexcept>

#include "print/PrinterCanvas.h"
#include "support/QStringPrinting.h"

namespace {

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

// The print server of the calling thread, for the length of a test.
class PrintServerAt {
  public:
    explicit PrintServerAt(const QString& socket) { cupsSetServer(socket.toUtf8().constData()); }
    ~PrintServerAt() { cupsSetServer(nullptr); }
};

TEST(PrinterCanvas, AServerOutOfReachIsAFailedPrintWithItsReason) {
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("cups.sock"));
    PrintServerAt server(socket);
    const QString message = printError();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Печать не удалась: сервер печати ") + socket +
                                   QStringLiteral(" недоступен (")))
        << message.toStdString();
}

// A stopped server: the connection is taken by the system, no answer ever comes.
TEST(PrinterCanvas, AServerThatDoesNotAnswerIsAFailedPrintAfterTheTimeout) {
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("cups.sock"));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.toUtf8().constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listening, 4), 0);
    {
        PrintServerAt server(socket);
        EXPECT_EQ(printError(), QStringLiteral("Печать не удалась: сервер печати не отвечает"));
    }
    ::close(listening);
}

}  // namespace
