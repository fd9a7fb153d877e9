#pragma once

#include <QWidget>

#include "drawings/Drawing.h"

// A drawing made for the design at hand rather than one of the program's pictures: painted
// as vector paths at every paint, sharp at any device pixel ratio.
class WheelPicture : public QWidget {
    Q_OBJECT

  public:
    WheelPicture(QWidget* parent, const char* name, const QRect& box);

    void setDrawing(drawings::Drawing drawing);
    const drawings::Drawing& drawing() const { return drawing_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    drawings::Drawing drawing_;
};
