#include "window/ActivationStack.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

#include "window/Handlers.h"
#include "window/ProgramWindow.h"

ActivationStack::ActivationStack(QObject* parent) : QObject(parent) {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
}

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
    const auto asked = std::find(pending_.begin(), pending_.end(), &window);
    if (asked != pending_.end()) {
        // Requests carried out in order: the ones before it were dropped.
        pending_.erase(pending_.begin(), asked + 1);
        if (pending_.empty() && &window != active() && active() != nullptr) {
            requestPlatformActivation(*active());
        }
        return;
    }
    if (!pending_.empty() || !holds(window) || &window == active()) return;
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
    std::erase_if(pending_, [&window](const QPointer<ProgramWindow>& asked) {
        return asked.isNull() || asked == &window;
    });
}

void ActivationStack::activateTopmost() {
    // Called again from inside a window's activation work (it closed or showed a
    // window): the loop below picks the new top once that work has returned.
    if (activating_) return;
    activating_ = true;
    while (!order_.empty() && order_.back() != activated_) {
        ProgramWindow& top = *order_.back();
        activated_ = &top;
        // A window the user minimised is still shown: becoming active brings it back.
        if (top.isMinimized()) top.showNormal();
        top.raise();
        requestPlatformActivation(top);
        runHandler([&top] { top.formActivate(); });
    }
    activating_ = false;
}

void ActivationStack::requestPlatformActivation(ProgramWindow& window) {
    // An already active window gets no new activation from the window system.
    if (window.isActiveWindow()) return;
    // Hidden while it had the window system's focus and shown again: a platform that never
    // took that focus away (the offscreen one) reports no new activation, and the window's
    // controls would stay without focus.
    if (window.windowHandle() != nullptr && QGuiApplication::focusWindow() == window.windowHandle()) {
        QApplication::setActiveWindow(&window);
        return;
    }
    pending_.emplace_back(&window);
    window.activateWindow();
}

bool ActivationStack::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType() && active() != nullptr) {
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) requestPlatformActivation(*active());
    }
    return false;
}
