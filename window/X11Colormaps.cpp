#include "window/X11Colormaps.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Sets the colormap when a top-level window is about to be shown: its X window exists
// by then and is not mapped yet.
class DefaultColormap : public QObject {
  public:
    DefaultColormap(QObject* parent, xcb_connection_t* connection)
        : QObject(parent), connection_(connection) {
        colormap_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->default_colormap;
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(object);
            if (widget->isWindow()) {
                xcb_change_window_attributes(connection_, widget->winId(), XCB_CW_COLORMAP,
                                             &colormap_);
            }
        }
        return false;
    }

  private:
    xcb_connection_t* connection_;
    uint32_t colormap_ = 0;
};

}  // namespace

void useDefaultColormapOnX11(QApplication& application) {
    auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    // The offscreen platform offers the X11 interface too, with no connection behind it.
    if (x11 == nullptr || x11->connection() == nullptr) return;
    application.installEventFilter(new DefaultColormap(&application, x11->connection()));
}
