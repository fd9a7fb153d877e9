#pragma once

#include <QString>

class QWidget;

// The application title, caption of the error box and of the print job.
inline const QString ApplicationTitle = QStringLiteral("Расчет червячной фрезы");

// Modal warning box: caption "Warning", warning icon, one "OK", centred.
void showWarning(const QString& text);

// Modal error box: the application title as caption, error icon, one "OK"; a period is
// appended when the message's last character comes after the period.
void showError(const QString& message);
QString errorBoxText(const QString& message);
