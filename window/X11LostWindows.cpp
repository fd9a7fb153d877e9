#include "window/X11LostWindows.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>

#include "window/LostWindows.h"

namespace {

// Qt takes no notice when a window of its own is destroyed by someone else: the widget
// stays shown, and a modal box goes on waiting with nothing on the screen.
class LostWindowWatch : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        // The program destroys its own windows only together with their widgets, which
        // then no longer answer to the id.
        QWidget* window = topLevelWindowWithId(destroyed->window);
        if (window == nullptr) return false;
        // Closed from the event loop, not from inside the reading of the X events.
        QMetaObject::invokeMethod(
            window,
            [lost = QPointer<QWidget>(window)] {
                if (lost) closeLostWindow(*lost);
            },
            Qt::QueuedConnection);
        return false;
    }
};

}  // namespace

void closeWindowsLostOnX11(QApplication& application) {
    auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    static LostWindowWatch watch;
    application.installNativeEventFilter(&watch);
}
