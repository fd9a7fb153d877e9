#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "design/Outcome.h"

// Runs an event handler; an error raised inside it (std::exception) stops the handler
// there and is shown in the error box, and the program goes on. The one place where
// handler errors are caught. True when the handler ran to its end.
bool runHandler(const std::function<void()>& handler);

// Connects a signal to a handler that runs through runHandler.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, QObject* context,
                                       Handler handler) {
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)]() { runHandler(handler); });
}

// Reports what an input rule said: a warning in the warning box (returns false), a
// conversion error raised as an error of the handler; true when accepted.
bool reportOutcome(const design::Outcome& outcome);
