#include "print/PrintServer.h"

#include <QRegularExpression>
#include <QSizeF>
#include <memory>
#include <stdexcept>

#include "print/CupsLibrary.h"

namespace print {

namespace {

const QString PrintFailed = QStringLiteral("Печать не удалась: ");
const QString NotAnswering = QStringLiteral("сервер печати не отвечает");

std::runtime_error printFailed(const QString& reason) {
    return std::runtime_error((PrintFailed + reason).toStdString());
}

// The paper of a PWG media name, which ends in its size ("iso_a4_210x297mm",
// "na_letter_8.5x11in"); A4 when the name gives none.
QPageSize paperOf(const char* media) {
    static const QRegularExpression size(QStringLiteral("_([0-9.]+)x([0-9.]+)(mm|in)$"));
    const QRegularExpressionMatch match = size.match(QString::fromUtf8(media ? media : ""));
    if (!match.hasMatch()) return QPageSize(QPageSize::A4);
    const QSizeF dimensions(match.captured(1).toDouble(), match.captured(2).toDouble());
    const auto unit = match.captured(3) == u"mm" ? QPageSize::Millimeter : QPageSize::Inch;
    if (dimensions.isEmpty()) return QPageSize(QPageSize::A4);
    return QPageSize(dimensions, unit, QString(), QPageSize::FuzzyMatch);
}

}  // namespace

struct PrintServer::Connection {
    http_t* http = nullptr;
    bool timedOut = false;

    // Called by libcups when a request has waited the whole timeout: 0 gives it up.
    static int giveUp(http_t*, void* self) {
        static_cast<Connection*>(self)->timedOut = true;
        return 0;
    }
};

PrintServer::PrintServer() : connection_(std::make_unique<Connection>()) {
    connection_->http =
        cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC,
                            cups().cupsEncryption(), 1, PrintServerTimeoutMs, nullptr);
    if (connection_->http == nullptr) {
        throw printFailed(QStringLiteral("сервер печати %1 недоступен (%2)")
                              .arg(QString::fromUtf8(cups().cupsServer()),
                                   QString::fromUtf8(cups().cupsLastErrorString())));
    }
    cups().httpSetTimeout(connection_->http, PrintServerTimeoutMs / 1000.0, &Connection::giveUp,
                          connection_.get());
}

PrintServer::~PrintServer() {
    cups().httpClose(connection_->http);
}

void PrintServer::fail() {
    if (connection_->timedOut) throw printFailed(NotAnswering);
    throw printFailed(QString::fromUtf8(cups().cupsLastErrorString()));
}

DefaultPrinter PrintServer::defaultPrinter() {
    cups_dest_t* dest = cups().cupsGetNamedDest(connection_->http, nullptr, nullptr);
    if (dest == nullptr) {
        // The server answered that it has no default printer.
        if (!connection_->timedOut && (cups().cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND ||
                                       cups().cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE)) {
            throw std::runtime_error("Принтер по умолчанию не выбран");
        }
        fail();
    }
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> owned(
        dest, [](cups_dest_t* d) { cups().cupsFreeDests(1, d); });
    return {QString::fromUtf8(dest->name),
            paperOf(cups().cupsGetOption("media", dest->num_options, dest->options))};
}

void PrintServer::printPdf(const DefaultPrinter& printer, const QString& title,
                           const QByteArray& pdf) {
    http_t* http = connection_->http;
    const QByteArray name = printer.name.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    const int job = cups().cupsCreateJob(http, name.constData(), jobTitle.constData(), 0, nullptr);
    if (job == 0) fail();
    const bool handedOver =
        cups().cupsStartDocument(http, name.constData(), job, jobTitle.constData(), CUPS_FORMAT_PDF,
                                 1) == HTTP_STATUS_CONTINUE &&
        cups().cupsWriteRequestData(http, pdf.constData(), static_cast<size_t>(pdf.size())) ==
            HTTP_STATUS_CONTINUE &&
        cups().cupsFinishDocument(http, name.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    if (handedOver) return;
    // The job holds no document: it is cancelled, so nothing half is printed.
    const std::string reason = cups().cupsLastErrorString();
    const bool timedOut = connection_->timedOut;
    if (!timedOut) cups().cupsCancelJob2(http, name.constData(), job, 0);
    if (timedOut) throw printFailed(NotAnswering);
    throw printFailed(QString::fromStdString(reason));
}

}  // namespace print
