#pragma once

#include <QLabel>
#include <array>
#include <vector>

#include "design/ToleranceParameters.h"

class QScrollArea;

// A caption of the list: a label that reports a left click.
class CaptionLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

struct ParameterList {
    QScrollArea* box = nullptr;                                     // ScrollBox1
    std::array<QLabel*, design::ToleranceParameterCount> values{};  // xd1, xd2, ...
    struct Caption {
        CaptionLabel* label;
        int tab;  // the index of the sheet that carries the caption's parameter
    };
    std::vector<Caption> captions;  // every line of every caption
};

// The scrolling list of all parameters with their values, still empty.
ParameterList createParameterList(QWidget* window);
