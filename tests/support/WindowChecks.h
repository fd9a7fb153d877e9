#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <stdexcept>
#include <vector>

#include "support/RecordingCanvas.h"

// Finding, reading and checking the controls of a window by their layout names.

template <typename Control>
Control* findControl(QWidget& window, const QString& name) {
    auto* found = window.findChild<Control*>(name);
    if (found == nullptr) ADD_FAILURE() << "no control " << name.toStdString();
    return found;
}

// The text of a label, empty when there is no such label.
inline QString labelText(QWidget& window, const QString& name) {
    QLabel* label = findControl<QLabel>(window, name);
    return label == nullptr ? QString() : label->text();
}

inline void clickButton(QWidget& window, const QString& name) {
    QPushButton* button = findControl<QPushButton>(window, name);
    if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
}

// The names of the controls that take the focus with Tab, in the order Tab visits them.
inline std::vector<QString> tabOrder(QWidget& window, const char* first) {
    std::vector<QString> order;
    QWidget* start = findControl<QWidget>(window, first);
    QWidget* widget = start;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty()) {
            order.push_back(widget->objectName());
        }
        widget = widget->nextInFocusChain();
    } while (widget != start);
    return order;
}

// A control of the layout: its name, its top-left corner and its text.
struct PlacedText {
    const char* name;
    int x;
    int y;
    const char* text;
};

// Each label at its place with its text.
inline void expectPlacedLabels(QWidget& window, const std::vector<PlacedText>& labels) {
    for (const PlacedText& expected : labels) {
        SCOPED_TRACE(expected.name);
        QLabel* label = findControl<QLabel>(window, expected.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->pos(), QPoint(expected.x, expected.y));
        EXPECT_EQ(label->text(), QString::fromUtf8(expected.text));
    }
}

// Each button of the step windows' 110 x 25 at its place with its caption.
inline void expectPlacedButtons(QWidget& window, const std::vector<PlacedText>& buttons) {
    for (const PlacedText& expected : buttons) {
        SCOPED_TRACE(expected.name);
        QPushButton* button = findControl<QPushButton>(window, expected.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), QRect(expected.x, expected.y, 110, 25));
        EXPECT_EQ(button->text(), QString::fromUtf8(expected.text));
    }
}

// A printer whose job fails when the page is sent.
class FailingPrinter : public print::RecordingCanvas {
  public:
    void endDoc() override { throw std::runtime_error("Printer is not ready"); }
};
