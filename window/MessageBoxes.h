#pragma once

#include <QString>
#include <functional>

class QWidget;

inline const QString WarningCaption = QStringLiteral("Warning");

// Modal warning box: caption "Warning", warning icon, one "OK", centred.
void showWarning(const QString& text);

// Modal error box: the application title as caption, error icon, one "OK"; a period is
// appended when the message's last character comes after the period.
void showError(const QString& message);
QString errorBoxText(const QString& message);

// The text as a box shows it: plain, never markup, and short enough for the screen (a
// long run without blanks, or a very long text, loses its middle to "…").
QString shortenedForBox(const QString& text);

// Test seam. While a hook is set, showWarning and showError open no box: the hook gets
// the kind of box and the text the box would show (for an error, errorBoxText of the
// message, i.e. with its period), and the caller goes on as after "OK". An empty hook
// restores the real boxes. MessageBoxRecorder (tests/support/MessageBoxRecorder.h) sets one for
// the length of a test.
enum class MessageBoxKind { Warning, Error };
using MessageBoxHook = std::function<void(MessageBoxKind kind, const QString& text)>;
void setMessageBoxHookForTests(MessageBoxHook hook);
