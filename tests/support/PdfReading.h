#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <variant>

#include "print/Page.h"
#include "print/PopplerTools.h"
#include "support/RecordingCanvas.h"

// Reading back a PDF the program wrote, through poppler's tools.

inline QStringList wordsOf(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The words of one page (counted from 1) in the order they were drawn. Texts drawn
// close together may read back as one word: compare the words joined.
inline QStringList pdfWords(const QString& path, int page) {
    const auto text = runPoppler(
        "pdftotext", {"-raw", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
    return text ? wordsOf(QString::fromUtf8(*text)) : QStringList{};
}

// The words of the texts of a page or of a recording, in drawing order.
inline QStringList pageWords(const print::Page& page) {
    QStringList words;
    for (const print::PageItem& item : page) {
        if (const auto* text = std::get_if<print::PageText>(&item)) words << wordsOf(text->text);
    }
    return words;
}
inline QStringList recordedWords(const print::RecordingCanvas& canvas) {
    QStringList words;
    for (const print::RecordingCanvas::Text& text : canvas.texts) words << wordsOf(text.text);
    return words;
}

// A field of pdfinfo ("Pages", "Title", "Page size"), empty when it is not there.
inline QString pdfInfo(const QString& path, const QString& field) {
    const auto info = runPoppler("pdfinfo", {path});
    if (!info) return {};
    for (const QString& line : QString::fromUtf8(*info).split('\n')) {
        if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed();
    }
    return {};
}

inline bool popplerInstalled() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}
