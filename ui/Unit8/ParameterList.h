#pragma once

#include <QLabel>
#include <array>
#include <vector>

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
    QScrollArea* box = nullptr;        // ScrollBox1
    std::array<QLabel*, 17> values{};  // xd1 .. xd17
    struct Caption {
        CaptionLabel* label;
        int tab;  // the index of the sheet that carries the caption's parameter
    };
    std::vector<Caption> captions;  // Label36 .. Label96, both lines of parameter 12
};

// The scrolling list of all seventeen parameters with their values, still empty.
ParameterList createParameterList(QWidget* window);
