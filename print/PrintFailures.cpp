/*
 * Turns the error codes of a failed print into words for the user, each by a linear search of a
 * static table. HTTP codes are first mapped to an IPP status and then go through refusal, so both
 * levels share one wording. The tables hold untranslated source text; said translates it at the
 * moment of the call, and printFailure puts the common prefix before the finished reason.
 */
#include "print/PrintFailures.h"

#include <cups/http.h>
#include <cups/ipp.h>

#include <QCoreApplication>
#include <cerrno>
#include <initializer_list>

#include "print/ConnectProbe.h"

namespace print {

namespace {

// Several statuses may share one wording. No status stands in two entries, so the order of the
// table does not matter; keep it so, as refusal takes the first match.
struct IppRefusal {
    std::initializer_list<ipp_status_t> statuses;
    const char* words;
};

// The refusals a print server commonly gives a job, in the words the user reads.
const IppRefusal IppRefusals[] = {
    {{IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS}, QT_TRANSLATE_NOOP("PrintFailures", "принтер не принимает задания")},
    {{IPP_STATUS_ERROR_NOT_FOUND, IPP_STATUS_ERROR_GONE}, QT_TRANSLATE_NOOP("PrintFailures", "нет такой очереди печати")},
    {{IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED}, QT_TRANSLATE_NOOP("PrintFailures", "принтер остановлен")},
    {{IPP_STATUS_ERROR_BUSY, IPP_STATUS_ERROR_TEMPORARY}, QT_TRANSLATE_NOOP("PrintFailures", "сервер печати занят")},
    {{IPP_STATUS_ERROR_SERVICE_UNAVAILABLE}, QT_TRANSLATE_NOOP("PrintFailures", "сервер печати недоступен")},
    {{IPP_STATUS_ERROR_NOT_AUTHORIZED, IPP_STATUS_ERROR_FORBIDDEN,
      IPP_STATUS_ERROR_NOT_AUTHENTICATED, IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED},
     QT_TRANSLATE_NOOP("PrintFailures", "нет прав на печать")},
    {{IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED}, QT_TRANSLATE_NOOP("PrintFailures", "принтер не принимает документы PDF")},
    {{IPP_STATUS_ERROR_REQUEST_ENTITY}, QT_TRANSLATE_NOOP("PrintFailures", "документ слишком велик для сервера печати")},
    {{IPP_STATUS_ERROR_CUPS_UPGRADE_REQUIRED, IPP_STATUS_ERROR_CUPS_PKI},
     QT_TRANSLATE_NOOP("PrintFailures", "сервер печати требует шифрованного соединения")},
};
const char* const OtherRefusal = QT_TRANSLATE_NOOP("PrintFailures", "сервер печати отказал в печати");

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
    // An errno value or UnknownServerName: both share this field, so they must not collide, or the
    // earlier entry would win.
    int error;
    const char* words;
};

const ConnectFailure ConnectFailures[] = {
    {ENOENT, QT_TRANSLATE_NOOP("PrintFailures", "сокет не найден")},       {ECONNREFUSED, QT_TRANSLATE_NOOP("PrintFailures", "соединение отклонено")},
    {EACCES, QT_TRANSLATE_NOOP("PrintFailures", "нет доступа")},           {ETIMEDOUT, QT_TRANSLATE_NOOP("PrintFailures", "время ожидания истекло")},
    {EHOSTUNREACH, QT_TRANSLATE_NOOP("PrintFailures", "узел недостижим")}, {ENETUNREACH, QT_TRANSLATE_NOOP("PrintFailures", "сеть недостижима")},
    {EHOSTDOWN, QT_TRANSLATE_NOOP("PrintFailures", "узел выключен")},      {UnknownServerName, QT_TRANSLATE_NOOP("PrintFailures", "имя сервера не найдено")},
};

// The context must equal the one given to QT_TRANSLATE_NOOP, which only marks a text for
// extraction; under another context the lookup finds no translation and returns the source text.
QString said(const char* words) {
    return QCoreApplication::translate("PrintFailures", words);
}

QString withWords(const QString& reason, const QString& words) {
    return words.isEmpty() ? reason : reason + QStringLiteral(": ") + words;
}

}  // namespace

std::runtime_error printFailure(const QString& reason) {
    // The trailing space is part of the translated text, so a translation has to keep it.
    return std::runtime_error((said(QT_TRANSLATE_NOOP("PrintFailures", "Печать не удалась: ")) + reason).toStdString());
}

QString serverUnreachable(const QString& server, int error) {
    const QString reason = said(QT_TRANSLATE_NOOP("PrintFailures", "сервер печати %1 недоступен")).arg(server);
    for (const ConnectFailure& failure : ConnectFailures)
        if (failure.error == error) return withWords(reason, said(failure.words));
    // Zero or an error outside the table gives the reason with no cause after it.
    return reason;
}

QString refusal(int ippStatus, const QString& serverWords) {
    for (const IppRefusal& known : IppRefusals)
        for (const ipp_status_t status : known.statuses)
            if (status == ippStatus) return withWords(said(known.words), serverWords);
    return withWords(said(OtherRefusal), serverWords);
}

QString jobGivenUp(const QString& serverWords) {
    return withWords(said(QT_TRANSLATE_NOOP("PrintFailures", "сервер печати прервал задание")), serverWords);
}

// For example, 404 maps to IPP_STATUS_ERROR_NOT_FOUND and reads "нет такой очереди печати: HTTP
// 404".
QString httpRefusal(int httpStatus) {
    const QString words = QStringLiteral("HTTP %1").arg(httpStatus);
    for (const HttpMeaning& meaning : HttpMeanings)
        if (meaning.http == httpStatus) return refusal(meaning.ipp, words);
    // IPP_STATUS_ERROR_INTERNAL has no entry in IppRefusals, so 500 reads "сервер печати отказал в
    // печати: HTTP 500"; an entry for it would change the text of every unmapped HTTP code.
    return refusal(IPP_STATUS_ERROR_INTERNAL, words);
}

}  // namespace print
