#include "app/ActivationStack.h"

#include <QApplication>
#include <algorithm>

#include "app/Handlers.h"
#include "app/ProgramWindow.h"

ActivationStack::ActivationStack(QObject* parent) : QObject(parent) {}

void ActivationStack::show(ProgramWindow& window) {
    remove(window);
    order_.emplace_back(&window);
    activated_ = nullptr;  // its activation work runs again when it was on top already
    activateTopmost();
}

void ActivationStack::close(ProgramWindow& window) {
    remove(window);
    activateTopmost();
}

void ActivationStack::platformActivated(ProgramWindow& window) {
    if (!holds(window) || &window == active()) return;
    remove(window);
    order_.emplace_back(&window);
    activateTopmost();
}

void ActivationStack::windowSystemActivated(ProgramWindow& window) {
    if (!holds(window)) return;  // a hidden window, or one shown outside the order
    if (&window == active()) {
        requested_ = nullptr;
        return;
    }
    if (requested_ != nullptr) {
        // Asked once more only: a window system that refuses the request would
        // otherwise swallow every click on another window.
        ProgramWindow* wanted = requested_;
        requested_ = nullptr;
        wanted->activateWindow();
        return;
    }
    platformActivated(window);
}

void ActivationStack::forget(ProgramWindow& window) {
    remove(window);
    if (activated_ == &window) activated_ = nullptr;
}

ProgramWindow* ActivationStack::active() const {
    return order_.empty() ? nullptr : order_.back().data();
}

bool ActivationStack::holds(const ProgramWindow& window) const {
    return std::find(order_.begin(), order_.end(), &window) != order_.end();
}

void ActivationStack::remove(const ProgramWindow& window) {
    std::erase_if(order_, [&window](const QPointer<ProgramWindow>& shown) {
        return shown.isNull() || shown == &window;
    });
    if (requested_ == &window) requested_ = nullptr;
}

void ActivationStack::activateTopmost() {
    // Called again from inside a window's activation work (it closed or showed a
    // window): the loop below picks the new top once that work has returned.
    if (activating_) return;
    activating_ = true;
    while (!order_.empty() && order_.back() != activated_) {
        ProgramWindow& top = *order_.back();
        activated_ = &top;
        top.raise();
        requestPlatformActivation(top);
        runHandler([&top] { top.formActivate(); });
    }
    activating_ = false;
}

void ActivationStack::requestPlatformActivation(ProgramWindow& window) {
    // An already active window gets no new activation from the window system.
    if (QApplication::activeWindow() == &window) {
        requested_ = nullptr;
        return;
    }
    requested_ = &window;
    window.activateWindow();
}
