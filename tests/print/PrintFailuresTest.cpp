// The words of a failed print: the common refusals of a print server in Russian with the
// server's own words after a colon, the HTTP refusals as the refusal each means, and the
// reasons of a server out of reach.
#include <cups/ipp.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "print/ConnectProbe.h"
#include "print/PrintFailures.h"
#include "support/QStringPrinting.h"

namespace {

// Each case gives a status, the server's own words and the full expected text. Where the words are
// empty, the text must end without a colon, as in "принтер остановлен". The last case, an internal
// error, gets the general wording that the server refused to print.
TEST(PrintFailures, TheCommonRefusalsAreNamedInRussianWithTheServersWordsAfterAColon) {
    const struct {
        ipp_status_t status;
        QString words;
        QString text;
    } cases[] = {
        {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "Destination \"e2e\" is not accepting jobs.",
         "принтер не принимает задания: Destination \"e2e\" is not accepting jobs."},
        {IPP_STATUS_ERROR_NOT_FOUND, "The printer or class does not exist.",
         "нет такой очереди печати: The printer or class does not exist."},
        {IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED, "", "принтер остановлен"},
        {IPP_STATUS_ERROR_BUSY, "Busy.", "сервер печати занят: Busy."},
        {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "", "сервер печати недоступен"},
        {IPP_STATUS_ERROR_FORBIDDEN, "Forbidden", "нет прав на печать: Forbidden"},
        {IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED, "", "принтер не принимает документы PDF"},
        {IPP_STATUS_ERROR_INTERNAL, "Oops.", "сервер печати отказал в печати: Oops."},
    };
    // The status is printed on a mismatch, since the loop would not otherwise show which case
    // failed.
    for (const auto& c : cases) EXPECT_EQ(print::refusal(c.status, c.words), c.text) << c.status;
}

// The HTTP code stands where the server's words would be. The wording before the colon matches an
// IPP status in the table above: 403 reads as forbidden, 503 as service unavailable and 500 as an
// internal error.
TEST(PrintFailures, AnHttpRefusalIsTheRefusalItMeans) {
    EXPECT_EQ(print::httpRefusal(403), QStringLiteral("нет прав на печать: HTTP 403"));
    EXPECT_EQ(print::httpRefusal(503), QStringLiteral("сервер печати недоступен: HTTP 503"));
    EXPECT_EQ(print::httpRefusal(500), QStringLiteral("сервер печати отказал в печати: HTTP 500"));
}

// The second argument is an errno value or UnknownServerName, which stands for a failed name
// lookup and is passed the same way. The server may be a socket path or a host with a port, and is
// quoted as given.
TEST(PrintFailures, AServerOutOfReachIsNamedWithTheReasonWhenOneIsKnown) {
    EXPECT_EQ(print::serverUnreachable(QStringLiteral("/run/cups/cups.sock"), ENOENT),
              QStringLiteral("сервер печати /run/cups/cups.sock недоступен: сокет не найден"));
    EXPECT_EQ(print::serverUnreachable(QStringLiteral("printhost:631"), ECONNREFUSED),
              QStringLiteral("сервер печати printhost:631 недоступен: соединение отклонено"));
    EXPECT_EQ(print::serverUnreachable(QStringLiteral("printhost:631"), print::UnknownServerName),
              QStringLiteral("сервер печати printhost:631 недоступен: имя сервера не найдено"));
    // Zero means no reason is known, so the sentence stops after "недоступен" with no colon.
    EXPECT_EQ(print::serverUnreachable(QStringLiteral("printhost:631"), 0),
              QStringLiteral("сервер печати printhost:631 недоступен"));
}

TEST(PrintFailures, AFailureReadsAsAFailedPrint) {
    // The failure's what() is compared as bytes, so it must hold the same UTF-8 text as the
    // literal: the general opening, a colon, then the reason.
    EXPECT_STREQ(print::printFailure(print::ServerNotAnswering.text()).what(),
                 "Печать не удалась: сервер печати не отвечает");
}

}  // namespace
