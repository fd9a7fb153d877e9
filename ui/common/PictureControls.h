#pragma once

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>

// A drawing of a program window's layout, in its box from the start. Its JPEG is
// checked when the control is made and decoded only just before the window's first
// showing; a failure then shows the error box and leaves the frame empty.
class DrawingPicture : public QLabel {
  public:
    DrawingPicture(QWidget* parent, const char* name, const QRect& box, QString resourcePath);

  protected:
    bool event(QEvent* event) override;

  private:
    QString resourcePath_;
};

// A hidden picture holding a drawing's 1-bit print bitmap: never shown, it is the
// source of the drawing on paper. The bitmap is checked when the control is made and
// read at the first printing; it is kept as it was read, because a shown pixmap would
// convert it to the screen's depth.
class PrintBitmap : public QWidget {
  public:
    PrintBitmap(QWidget* parent, const char* name, const QRect& box, QString resourcePath);

    // Throws as loadPrintBitmap does, at every call until the bitmap could be read.
    const QImage& bitmap();

  private:
    QString resourcePath_;
    QImage bitmap_;
};
