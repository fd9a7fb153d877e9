#pragma once

#include <QString>
#include <string>

// Texts cross between the core (UTF-8) and Qt (QString) here.
inline QString qt(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
inline std::string utf8(const QString& text) {
    return text.toStdString();
}
