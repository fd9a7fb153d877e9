#pragma once

#include <QString>
#include <chrono>
#include <functional>

class QWidget;

// How a field tells the user that it refused what was typed: the platform's refusal
// signal, and where the refusal has a likely cause, a short hint beside the field.

// The refusal signal (QApplication::beep()).
void signalRefusal();

// How long a hint stays.
inline constexpr std::chrono::milliseconds FieldHintTime{2000};

// Shows `text` just below `field`, right-aligned with it and kept inside its window, for
// FieldHintTime; a new hint takes the place of the one still shown. The hint is a label of
// the window, named "FieldHint", so keys typed on go on reaching the field.
void showFieldHint(QWidget& field, const QString& text);

// Test seam. While a hook is set, it is called instead of the real signal or hint. Empty
// hooks restore them. RefusalRecorder (tests/support/RefusalRecorder.h) sets both for the
// length of a test.
struct RefusalHooks {
    std::function<void()> signal;
    std::function<void(QWidget& field, const QString& text)> hint;
};
void setRefusalHooksForTests(RefusalHooks hooks);
