#pragma once

#include <QString>
#include <string>
#include <string_view>

// Texts cross between the core (UTF-8) and Qt (QString) here.
inline QString qt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string utf8(const QString& text) {
    return text.toStdString();
}
