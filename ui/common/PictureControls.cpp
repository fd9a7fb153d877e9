#include "ui/common/PictureControls.h"

#include <QLabel>
#include <QPixmap>
#include <utility>

QLabel* addPicture(QWidget* parent, const char* name, int x, int y, const QImage& picture) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(QPixmap::fromImage(picture));
    label->setGeometry(x, y, picture.width(), picture.height());
    return label;
}

PrintBitmap::PrintBitmap(QWidget* parent, const char* name, int x, int y, QImage bitmap)
    : QWidget(parent), bitmap_(std::move(bitmap)) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(x, y, bitmap_.width(), bitmap_.height());
    hide();
}
