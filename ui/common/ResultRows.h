#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <array>
#include <vector>

#include "sheets/ResultRow.h"
#include "window/Controls.h"
#include "wording/Numbers.h"

// How a block of result rows looks on screen.
struct RowLook {
    int captionX;
    int valueX;
    QFont captionFont;
    QColor captionColour;
    QFont valueFont;
    QColor valueColour;
    // The value labels carry their own names as texts until the first activation.
    bool namedValues = false;
};

// The caption and value labels of the rows; returns the value labels in row order.
template <typename Record, std::size_t N>
std::vector<QLabel*> addResultRows(QWidget* parent, const std::array<ResultRow<Record>, N>& rows,
                                   const RowLook& look) {
    std::vector<QLabel*> values;
    for (const ResultRow<Record>& row : rows) {
        addLabel(parent, row.captionName, look.captionX, row.top, row.caption,
                 look.captionFont, look.captionColour);
        const QString initial = look.namedValues ? QString::fromLatin1(row.valueName) : QString();
        values.push_back(addLabel(parent, row.valueName, look.valueX, row.top, initial,
                                  look.valueFont, look.valueColour));
    }
    return values;
}

// The record's values in the value labels made by addResultRows. Every text is written
// before any label changes: a value with no text to show stops the handler with its
// error and leaves the labels as they were.
template <typename Record, std::size_t N>
void showResultRows(const std::vector<QLabel*>& values,
                    const std::array<ResultRow<Record>, N>& rows, const Record& record) {
    std::array<QString, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = wording::shownValue(rows[i].value(record, numtext::Medium::Screen));
    for (std::size_t i = 0; i < N; ++i) setLabelText(values[i], texts[i]);
}
