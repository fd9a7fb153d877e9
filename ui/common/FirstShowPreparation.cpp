#include "ui/common/FirstShowPreparation.h"

#include <QAccessible>
#include <QBackingStore>
#include <QLayout>
#include <QPointer>
#include <QWindow>

#include "ui/common/PictureControls.h"
#include "window/DesktopCentre.h"

namespace {

// Everything a first showing does before its first frame, off screen: the style's polish,
// the layout, the native window, the window's buffer on the display (a shared memory
// segment on X11, the slowest part) and every shown control painted into it once, which
// loads their fonts and glyphs. The showing paints the buffer again, so nothing of this
// painting is ever seen. The window is also put where its showing centres it, so that the
// showing moves nothing, and each control's accessibility interface, which Qt makes (and
// keeps) when the control is first shown, is made now.
void prepareWindow(QWidget& window) {
    window.ensurePolished();
    if (QLayout* layout = window.layout()) layout->activate();
    window.winId();
    centreOnDesktop(window);
    if (QWindow* native = window.windowHandle()) {
        // The pointer's shape over a text field is read from the cursor theme's files the
        // first time a window shows it; set and taken back, as the showing sets its own.
        native->setCursor(Qt::IBeamCursor);
        native->unsetCursor();
    }
    QAccessible::queryAccessibleInterface(&window);
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isVisibleTo(&window)) QAccessible::queryAccessibleInterface(control);
    }
    QBackingStore* buffer = window.backingStore();
    if (buffer == nullptr) return;
    buffer->resize(window.size());
    buffer->beginPaint(QRegion(window.rect()));
    window.render(buffer->paintDevice());
    buffer->endPaint();
}

}  // namespace

FirstShowPreparation::FirstShowPreparation(const std::vector<QWidget*>& windows) {
    for (QWidget* window : windows) {
        const QPointer<QWidget> kept(window);
        // A window shown meanwhile has been prepared by its showing.
        const auto hidden = [kept] { return kept && !kept->isVisible(); };
        steps_.push_back([kept, hidden] {
            if (hidden()) prepareWindow(*kept);
        });
        // Every drawing the showing would paint, one a step. Those of pages not in front
        // (tab sheets) wait for their page: kept ahead, they would hold some 2 MB that a
        // visit may never show.
        for (DrawingPicture* picture : window->findChildren<DrawingPicture*>()) {
            const QPointer<DrawingPicture> drawing(picture);
            steps_.push_back([kept, drawing, hidden] {
                if (drawing && hidden() && drawing->isVisibleTo(kept)) drawing->prepare();
            });
        }
    }
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { step(); });
    if (!steps_.empty()) timer_.start();
}

void FirstShowPreparation::step() {
    const std::function<void()> next = std::move(steps_.front());
    steps_.pop_front();
    next();
    if (!steps_.empty()) return;
    timer_.stop();
    if (whenDone) whenDone();
}
