#pragma once

#include <QString>
#include <stdexcept>

#include "wording/Words.h"

namespace print {

// The words of a failed print, one place for every text the print path shows.

// "Печать не удалась: " and the reason.
std::runtime_error printFailure(const QString& reason);

// Not a failure of the print system: the server said it has no default printer.
inline constexpr wording::Words NoDefaultPrinter =
    wording::words("PrintFailures", "Принтер по умолчанию не выбран");

// The server took the connection and then said nothing within the time allowed.
inline constexpr wording::Words ServerNotAnswering =
    wording::words("PrintFailures", "сервер печати не отвечает");

// The server closed the connection or answered what is no HTTP and IPP.
inline constexpr wording::Words ServerAnswerGarbled =
    wording::words("PrintFailures", "сервер печати не дал правильного ответа");

// The server took the document and then gave the job up, with its words on the job.
QString jobGivenUp(const QString& serverWords);

// A server that cannot be connected to, by its name and the reason found by connectError
// (print/ConnectProbe.h; 0 when unknown): "сервер печати /run/cups/cups.sock недоступен:
// сокет не найден", "сервер печати printhost:631 недоступен: соединение отклонено".
QString serverUnreachable(const QString& server, int error);

// A request the server refused, by its IPP status: the refusal in Russian, then the
// server's own words after a colon when it gave any.
QString refusal(int ippStatus, const QString& serverWords);

// A request refused at the HTTP level (401, 403, 404, 503...), as the refusal it means.
QString httpRefusal(int httpStatus);

}  // namespace print
