#include "window/Handlers.h"

#include <stdexcept>

#include "window/MessageBoxes.h"

void runHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        showError(QString::fromUtf8(error.what()));
    }
}

bool reportOutcome(const design::Outcome& outcome) {
    switch (outcome.kind) {
        case design::Outcome::Accepted:
            return true;
        case design::Outcome::Warning:
            showWarning(QString::fromStdString(outcome.text));
            return false;
        case design::Outcome::ConversionError:
            throw std::runtime_error(outcome.text);
    }
    return false;
}
