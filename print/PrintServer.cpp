#include "print/PrintServer.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSizeF>
#include <QUrl>
#include <cerrno>
#include <memory>

#include "print/ConnectProbe.h"
#include "print/CupsLibrary.h"
#include "print/PrintFailures.h"

namespace print {

namespace {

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

using Response = std::unique_ptr<ipp_t, void (*)(ipp_t*)>;

Response owned(ipp_t* response) {
    return {response, [](ipp_t* r) { cups().ippDelete(r); }};
}

bool succeeded(ipp_t* response) {
    return response != nullptr &&
           cups().ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

QString textOf(ipp_t* response, const char* attribute) {
    ipp_attribute_t* text = cups().ippFindAttribute(response, attribute, IPP_TAG_TEXT);
    return text ? QString::fromUtf8(cups().ippGetString(text, 0, nullptr)) : QString();
}

int integerOf(ipp_t* response, const char* attribute, ipp_tag_t tag) {
    ipp_attribute_t* value = cups().ippFindAttribute(response, attribute, tag);
    return value ? cups().ippGetInteger(value, 0) : 0;
}

QByteArray resourceOf(const QByteArray& printer) {
    return "/printers/" + printer;
}

// The server as the user would name it: a socket by its path, a host with its port.
QString serverName(const char* server, int port) {
    const QString name = QString::fromUtf8(server ? server : "");
    return name.startsWith(u'/') ? name : QStringLiteral("%1:%2").arg(name).arg(port);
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

    // Why a request came to no good answer. The library's last error is not asked: a
    // request that got no answer leaves the status of an earlier one there.
    QString whyNot(ipp_t* response) const {
        if (timedOut) return ServerNotAnswering.text();
        if (response != nullptr && !succeeded(response))
            return refusal(cups().ippGetStatusCode(response), textOf(response, "status-message"));
        const http_status_t status = cups().httpGetStatus(http);
        if (response == nullptr && status >= HTTP_STATUS_BAD_REQUEST) return httpRefusal(status);
        return ServerAnswerGarbled.text();
    }
};

PrintServer::PrintServer() : connection_(std::make_unique<Connection>()) {
    const char* server = cups().cupsServer();
    const int port = cups().ippPort();
    QElapsedTimer clock;
    clock.start();
    connection_->http = cups().httpConnect2(server, port, nullptr, AF_UNSPEC,
                                            cups().cupsEncryption(), 1, PrintServerTimeoutMs,
                                            nullptr);
    if (connection_->http == nullptr) {
        // The reason is looked for within what is left of the step's time.
        const int left = PrintServerTimeoutMs - static_cast<int>(clock.elapsed());
        const int error = left > 0 ? connectError(server, port, left) : ETIMEDOUT;
        throw printFailure(serverUnreachable(serverName(server, port), error));
    }
    cups().httpSetTimeout(connection_->http, PrintServerTimeoutMs / 1000.0, &Connection::giveUp,
                          connection_.get());
    // The library waits for room before each write, but a write larger than the room
    // found blocks for the rest of it: that wait is bounded too.
    const timeval bound{PrintServerTimeoutMs / 1000, 0};
    ::setsockopt(cups().httpGetFd(connection_->http), SOL_SOCKET, SO_SNDTIMEO, &bound,
                 sizeof bound);
}

PrintServer::~PrintServer() {
    cups().httpClose(connection_->http);
}

DefaultPrinter PrintServer::defaultPrinter() {
    cups_dest_t* dest = cups().cupsGetNamedDest(connection_->http, nullptr, nullptr);
    if (dest == nullptr) throw noDefaultPrinter();
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> owned(
        dest, [](cups_dest_t* d) { cups().cupsFreeDests(1, d); });
    return {QString::fromUtf8(dest->name),
            paperOf(cups().cupsGetOption("media", dest->num_options, dest->options))};
}

// The lookup of the default printer tells no reason, so the server is asked for its
// default once more: "no default printer" only when it answers that it has none.
std::runtime_error PrintServer::noDefaultPrinter() {
    if (connection_->timedOut) return printFailure(ServerNotAnswering.text());
    const Response answer = owned(cups().cupsDoRequest(
        connection_->http, cups().ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/"));
    if (answer && cups().ippGetStatusCode(answer.get()) == IPP_STATUS_ERROR_NOT_FOUND)
        return std::runtime_error(NoDefaultPrinter.text().toStdString());
    // The server has a default, but the one the user's settings name is not there.
    if (succeeded(answer.get())) return printFailure(refusal(IPP_STATUS_ERROR_NOT_FOUND, {}));
    return printFailure(connection_->whyNot(answer.get()));
}

void PrintServer::printPdf(const DefaultPrinter& printer, const QString& title,
                           const QByteArray& pdf) {
    const QByteArray name = printer.name.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    const int job = createJob(name, jobTitle);
    try {
        sendDocument(name, job, jobTitle, pdf);
    } catch (const std::runtime_error&) {
        // A job without its whole document must not stay in the queue.
        cancelJob(name, job);
        throw;
    }
}

int PrintServer::createJob(const QByteArray& printer, const QByteArray& title) {
    ipp_t* request = cups().ippNewRequest(IPP_OP_CREATE_JOB);
    const QByteArray uri = "ipp://localhost" + resourceOf(QUrl::toPercentEncoding(printer));
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                        uri.constData());
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                        cups().cupsUser());
    cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                        title.constData());
    const Response answer =
        owned(cups().cupsDoRequest(connection_->http, request, resourceOf(printer).constData()));
    const int job = answer ? integerOf(answer.get(), "job-id", IPP_TAG_INTEGER) : 0;
    if (!succeeded(answer.get()) || job <= 0) throw printFailure(connection_->whyNot(answer.get()));
    return job;
}

void PrintServer::sendDocument(const QByteArray& printer, int job, const QByteArray& title,
                               const QByteArray& pdf) {
    http_t* http = connection_->http;
    const bool sent =
        cups().cupsStartDocument(http, printer.constData(), job, title.constData(), CUPS_FORMAT_PDF,
                                 1) == HTTP_STATUS_CONTINUE &&
        cups().cupsWriteRequestData(http, pdf.constData(), static_cast<size_t>(pdf.size())) ==
            HTTP_STATUS_CONTINUE;
    // The document's own answer, read here: the library's finish of a document reports
    // the status of an earlier request when this one got none.
    const Response answer =
        owned(sent ? cups().cupsGetResponse(http, resourceOf(printer).constData()) : nullptr);
    if (!succeeded(answer.get())) throw printFailure(connection_->whyNot(answer.get()));
    const int state = integerOf(answer.get(), "job-state", IPP_TAG_ENUM);
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED)
        throw printFailure(jobGivenUp(textOf(answer.get(), "job-state-message")));
}

// On a connection of its own: the job's connection may be stuck inside a request.
void PrintServer::cancelJob(const QByteArray& printer, int job) noexcept {
    try {
        PrintServer server;
        cups().cupsCancelJob2(server.connection_->http, printer.constData(), job, 0);
    } catch (const std::runtime_error&) {
        // A server out of reach keeps the job; the print has failed either way.
    }
}

}  // namespace print
