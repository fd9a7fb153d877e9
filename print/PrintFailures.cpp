#include "print/PrintFailures.h"

#include <cups/http.h>
#include <cups/ipp.h>

#include <cerrno>
#include <initializer_list>

#include "print/ConnectProbe.h"

namespace print {

namespace {

struct IppRefusal {
    std::initializer_list<ipp_status_t> statuses;
    const char* words;
};

// The refusals a print server commonly gives a job, in the words the user reads.
const IppRefusal IppRefusals[] = {
    {{IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS}, "принтер не принимает задания"},
    {{IPP_STATUS_ERROR_NOT_FOUND, IPP_STATUS_ERROR_GONE}, "нет такой очереди печати"},
    {{IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED}, "принтер остановлен"},
    {{IPP_STATUS_ERROR_BUSY, IPP_STATUS_ERROR_TEMPORARY}, "сервер печати занят"},
    {{IPP_STATUS_ERROR_SERVICE_UNAVAILABLE}, "сервер печати недоступен"},
    {{IPP_STATUS_ERROR_NOT_AUTHORIZED, IPP_STATUS_ERROR_FORBIDDEN,
      IPP_STATUS_ERROR_NOT_AUTHENTICATED, IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED},
     "нет прав на печать"},
    {{IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED}, "принтер не принимает документы PDF"},
    {{IPP_STATUS_ERROR_REQUEST_ENTITY}, "документ слишком велик для сервера печати"},
    {{IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED, IPP_STATUS_ERROR_CUPS_PKI},
     "сервер печати требует шифрованного соединения"},
};
const char* const OtherRefusal = "сервер печати отказал в печати";

struct HttpMeaning {
    http_status_t http;
    ipp_status_t ipp;
};

// The HTTP refusals and the IPP refusal each stands for.
const HttpMeaning HttpMeanings[] = {
    {HTTP_STATUS_UNAUTHORIZED, IPP_STATUS_ERROR_NOT_AUTHENTICATED},
    {HTTP_STATUS_FORBIDDEN, IPP_STATUS_ERROR_FORBIDDEN},
    {HTTP_STATUS_NOT_FOUND, IPP_STATUS_ERROR_NOT_FOUND},
    {HTTP_STATUS_REQUEST_TOO_LARGE, IPP_STATUS_ERROR_REQUEST_ENTITY},
    {HTTP_STATUS_UPGRADE_REQUIRED, IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED},
    {HTTP_STATUS_SERVICE_UNAVAILABLE, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE},
};

struct ConnectFailure {
    int error;
    const char* words;
};

const ConnectFailure ConnectFailures[] = {
    {ENOENT, "сокет не найден"},       {ECONNREFUSED, "соединение отклонено"},
    {EACCES, "нет доступа"},           {ETIMEDOUT, "время ожидания истекло"},
    {EHOSTUNREACH, "узел недостижим"}, {ENETUNREACH, "сеть недостижима"},
    {EHOSTDOWN, "узел выключен"},      {UnknownServerName, "имя сервера не найдено"},
};

QString withWords(const QString& reason, const QString& words) {
    return words.isEmpty() ? reason : reason + QStringLiteral(": ") + words;
}

}  // namespace

std::runtime_error printFailure(const QString& reason) {
    return std::runtime_error((QStringLiteral("Печать не удалась: ") + reason).toStdString());
}

QString serverUnreachable(const QString& server, int error) {
    const QString reason = QStringLiteral("сервер печати %1 недоступен").arg(server);
    for (const ConnectFailure& failure : ConnectFailures)
        if (failure.error == error) return withWords(reason, QString::fromUtf8(failure.words));
    return reason;
}

QString refusal(int ippStatus, const QString& serverWords) {
    for (const IppRefusal& known : IppRefusals)
        for (const ipp_status_t status : known.statuses)
            if (status == ippStatus) return withWords(QString::fromUtf8(known.words), serverWords);
    return withWords(QString::fromUtf8(OtherRefusal), serverWords);
}

QString jobGivenUp(const QString& serverWords) {
    return withWords(QStringLiteral("сервер печати прервал задание"), serverWords);
}

QString httpRefusal(int httpStatus) {
    const QString words = QStringLiteral("HTTP %1").arg(httpStatus);
    for (const HttpMeaning& meaning : HttpMeanings)
        if (meaning.http == httpStatus) return refusal(meaning.ipp, words);
    return refusal(IPP_STATUS_ERROR_INTERNAL, words);
}

}  // namespace print
