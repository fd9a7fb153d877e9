#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <variant>
#include <vector>

#include "print/Canvas.h"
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

// The lines of one page as a reader copies them out, in the page's text order.
inline QStringList pdfLines(const QString& path, int page) {
    const auto text = runPoppler(
        "pdftotext", {"-raw", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
    return text ? QString::fromUtf8(*text).split('\n') : QStringList{};
}

// A text of a page or a recording: where it was drawn, in which face.
struct DrawnText {
    int x = 0;
    int y = 0;
    QString text;
    bool greek = false;
};

// The texts as a reader copies them out of the PDF: in drawing order, except that each Greek
// letter reads within its row, where it stands. The sheets set a letter's cell about ten
// printer pixels above its row's; its row is the text on the nearest line, 25 printer pixels
// at most, that begins left of the letter, the rightmost such. The letter goes after the
// row's characters left of it (the rows' face sets 12 printer pixels a character).
inline QString readingText(const std::vector<DrawnText>& texts) {
    std::vector<int> rowOf(texts.size(), -1);
    for (std::size_t g = 0; g < texts.size(); ++g) {
        if (!texts[g].greek) continue;
        const int middle = texts[g].y + 10;
        int nearest = 26;
        for (const DrawnText& row : texts) {
            if (!row.greek && row.x <= texts[g].x)
                nearest = std::min(nearest, std::abs(row.y - middle));
        }
        for (std::size_t r = 0; r < texts.size(); ++r) {
            const DrawnText& row = texts[r];
            if (row.greek || std::abs(row.y - middle) != nearest || row.x > texts[g].x) continue;
            if (rowOf[g] < 0 || row.x > texts[rowOf[g]].x) rowOf[g] = static_cast<int>(r);
        }
    }
    QString joined;
    for (std::size_t r = 0; r < texts.size(); ++r) {
        if (texts[r].greek && rowOf[r] >= 0) continue;
        QString text = texts[r].text;
        for (std::size_t g = texts.size(); g-- > 0;) {
            if (rowOf[g] != static_cast<int>(r)) continue;
            const qsizetype at =
                std::min<qsizetype>(text.size(), (texts[g].x - texts[r].x + 11) / 12);
            text.insert(at, texts[g].text);
        }
        joined += text;
    }
    return wordsOf(joined).join(QString());
}

inline QString pageReading(const print::Page& page) {
    std::vector<DrawnText> texts;
    for (const print::PageItem& item : page) {
        if (const auto* text = std::get_if<print::PageText>(&item)) {
            texts.push_back(
                {text->at.x(), text->at.y(), text->text, text->font.face == print::GreekFace});
        }
    }
    return readingText(texts);
}
inline QString recordedReading(const print::RecordingCanvas& canvas) {
    std::vector<DrawnText> texts;
    for (const print::RecordingCanvas::Text& text : canvas.texts) {
        texts.push_back({text.x, text.y, text.text, text.face == print::GreekFace});
    }
    return readingText(texts);
}

// The words of a page of the PDF, joined: texts drawn close together read back as one word.
inline QString pdfReading(const QString& path, int page) {
    return pdfWords(path, page).join(QString());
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
