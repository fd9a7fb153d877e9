/*
 * Answers refused input with a beep and a hint label under the field, unless a hook is set and
 * takes the call instead. Each window keeps one label, made at its first hint and found again by
 * object name; the label's single-shot timer hides it.
 */
#include "window/Refusals.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

RefusalHooks& hooks() {
    static RefusalHooks installed;
    return installed;
}

// The window's hint label, made at its first hint, in the colours of a tooltip.
QLabel& hintLabel(QWidget& window) {
    // Only direct children are searched, since a dialog parented to this window can hold a
    // FieldHint of its own.
    if (auto* label = window.findChild<QLabel*>(QStringLiteral("FieldHint"),
                                                Qt::FindDirectChildrenOnly)) {
        return *label;
    }
    auto* label = new QLabel(&window);
    label->setObjectName(QStringLiteral("FieldHint"));
    label->setTextFormat(Qt::PlainText);
    label->setFrameShape(QFrame::Box);
    label->setMargin(2);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    label->setPalette(palette);
    auto* timer = new QTimer(label);
    timer->setObjectName(QStringLiteral("FieldHintTimer"));
    timer->setSingleShot(true);
    timer->setInterval(FieldHintTime);
    QObject::connect(timer, &QTimer::timeout, label, &QWidget::hide);
    return *label;
}

}  // namespace

void signalRefusal() {
    if (hooks().signal) return hooks().signal();
    QApplication::beep();
}

void showFieldHint(QWidget& field, const QString& text) {
    if (hooks().hint) return hooks().hint(field, text);
    QWidget& window = *field.window();
    QLabel& label = hintLabel(window);
    label.setFont(field.window()->font());
    label.setText(text);
    // Sized after font and text are set, because the placing below uses the label's width.
    label.resize(label.sizeHint());
    const QRect box(field.mapTo(&window, QPoint(0, 0)), field.size());
    // QRect::right() is left + width - 1, hence the + 1. A field at 10 of width 50 ends at 60; a
    // label 80 wide would start at -20 and is moved to 0.
    const int x = std::clamp(box.right() + 1 - label.width(), 0, window.width() - label.width());
    label.move(x, box.bottom() + 2);
    label.raise();
    label.show();
    // Starting a running timer begins its time again, so a new hint stays for the full
    // FieldHintTime.
    label.findChild<QTimer*>(QStringLiteral("FieldHintTimer"))->start();
}

void setRefusalHooksForTests(RefusalHooks newHooks) {
    hooks() = std::move(newHooks);
}
