#include "ui/common/PictureControls.h"

#include <QEvent>
#include <QPixmap>
#include <utility>

#include "window/Handlers.h"
#include "window/ProgramWindow.h"
#include "ui/common/Pictures.h"

DrawingPicture::DrawingPicture(QWidget* parent, const char* name, const QRect& box,
                               QString resourcePath)
    : QLabel(parent), resourcePath_(std::move(resourcePath)) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(box);
    checkDrawing(resourcePath_, box.size());
}

bool DrawingPicture::event(QEvent* event) {
    const bool handled = QLabel::event(event);
    if (event->type() == ProgramWindow::firstShowingEvent()) {
        runHandler([this] { setPixmap(QPixmap::fromImage(loadDrawing(resourcePath_))); });
    }
    return handled;
}

PrintBitmap::PrintBitmap(QWidget* parent, const char* name, const QRect& box, QString resourcePath)
    : QWidget(parent), resourcePath_(std::move(resourcePath)) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(box);
    hide();
    checkPrintBitmap(resourcePath_, box.size());
}

const QImage& PrintBitmap::bitmap() {
    if (bitmap_.isNull()) bitmap_ = loadPrintBitmap(resourcePath_);
    return bitmap_;
}
