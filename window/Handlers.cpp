/*
 * Turns failures and input outcomes into message boxes. The error reportOutcome throws unwinds
 * through the calling handler to runHandler, which shows it, so reportOutcome belongs inside a
 * handler run that way.
 */
#include "window/Handlers.h"

#include <stdexcept>

#include "window/MessageBoxes.h"
#include "wording/CoreWords.h"

bool runHandler(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        showError(QString::fromUtf8(error.what()));
        return false;
    }
}

bool reportOutcome(const design::Outcome& outcome) {
    switch (outcome.kind) {
        case design::Outcome::Accepted:
            return true;
        case design::Outcome::Warning:
            showWarning(QString::fromStdString(wording::outcomeWords(outcome)));
            return false;
        case design::Outcome::ConversionError:
            throw std::runtime_error(wording::outcomeWords(outcome));
    }
    return false;
}
