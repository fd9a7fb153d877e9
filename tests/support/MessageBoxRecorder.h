#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "window/MessageBoxes.h"

// For tests: while it lives, the warning and error boxes are recorded instead of
// shown, in the order they came up.
//
//     MessageBoxRecorder boxes;
//     QTest::mouseClick(ok, Qt::LeftButton);
//     EXPECT_EQ(boxes.warnings(), QStringList{"Модуль вне диапазона"});
class MessageBoxRecorder {
  public:
    struct Box {
        MessageBoxKind kind;
        QString text;
    };

    MessageBoxRecorder() {
        setMessageBoxHookForTests([this](MessageBoxKind kind, const QString& text) {
            boxes_.push_back({kind, text});
        });
    }
    ~MessageBoxRecorder() { setMessageBoxHookForTests({}); }
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    const std::vector<Box>& boxes() const { return boxes_; }
    QStringList warnings() const { return texts(MessageBoxKind::Warning); }
    QStringList errors() const { return texts(MessageBoxKind::Error); }
    void clear() { boxes_.clear(); }

  private:
    QStringList texts(MessageBoxKind kind) const {
        QStringList found;
        for (const Box& box : boxes_) {
            if (box.kind == kind) found.append(box.text);
        }
        return found;
    }

    std::vector<Box> boxes_;
};
