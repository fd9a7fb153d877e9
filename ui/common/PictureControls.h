#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

// A picture at (x, y) of a window's layout, sized to the picture.
QLabel* addPicture(QWidget* parent, const char* name, int x, int y, const QImage& picture);

// A hidden picture holding a drawing's 1-bit print bitmap: never shown, it is the
// source of the drawing on paper. The bitmap is kept as it was loaded, because a
// shown pixmap would convert it to the screen's depth.
class PrintBitmap : public QWidget {
  public:
    PrintBitmap(QWidget* parent, const char* name, int x, int y, QImage bitmap);

    const QImage& bitmap() const { return bitmap_; }

  private:
    QImage bitmap_;
};
