#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <vector>

#include "drawings/Drawing.h"

// A drawing of a program window's layout, in its box from the start. It paints the
// drawing itself at the window's device pixel ratio, sharp on a dense screen; each ratio
// is painted once, at the first showing there, and kept.
class DrawingPicture : public QWidget {
    Q_OBJECT

  public:
    DrawingPicture(QWidget* parent, const char* name, const QRect& box,
                   const drawings::Drawing& drawing);

    const drawings::Drawing& drawing() const { return drawing_; }
    // Paints the drawing for the window's device pixel ratio now, ahead of its showing.
    void prepare() { painted(devicePixelRatioF()); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The drawing as painted for `ratio`, painting it at the first call for that ratio.
    const QPixmap& painted(qreal ratio);

    const drawings::Drawing& drawing_;
    std::vector<QPixmap> painted_;  // one for each device pixel ratio met
};
