#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "window/Refusals.h"

// For tests: while it lives, the refusal signals and the field hints are counted and
// recorded instead of sounded and shown.
class RefusalRecorder {
  public:
    struct Hint {
        QPointer<QWidget> field;
        QString text;
    };

    RefusalRecorder() {
        setRefusalHooksForTests({[this] { ++signals_; },
                                 [this](QWidget& field, const QString& text) {
                                     hints_.push_back({&field, text});
                                 }});
    }
    ~RefusalRecorder() { setRefusalHooksForTests({}); }
    RefusalRecorder(const RefusalRecorder&) = delete;
    RefusalRecorder& operator=(const RefusalRecorder&) = delete;

    int signalCount() const { return signals_; }
    const std::vector<Hint>& hints() const { return hints_; }
    void clear() {
        signals_ = 0;
        hints_.clear();
    }

  private:
    int signals_ = 0;
    std::vector<Hint> hints_;
};
