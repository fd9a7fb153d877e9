#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <optional>

// Runs one of the poppler tools and gives its standard output; nothing when the tool
// is not installed or fails.
inline std::optional<QByteArray> runPoppler(const QString& tool, const QStringList& arguments) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) return std::nullopt;
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0) return std::nullopt;
    return process.readAllStandardOutput();
}
