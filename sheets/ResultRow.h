#pragma once

#include <array>
#include <vector>

#include "numbertext/FieldText.h"
#include "print/QtText.h"
#include "print/SheetWriter.h"
#include "wording/Numbers.h"
#include "wording/Words.h"

// One result of a window: where and under which caption the window shows it, how it
// is printed, and the field it shows. The window's layout, its activation and its
// sheet all read the same row.
template <typename Record>
struct ResultRow {
    int top;                  // of the caption and the value label
    const char* captionName;  // the caption label
    wording::Words caption;
    const char* valueName;  // the value label
    wording::Words sheetLabel;
    numtext::FieldText<Record> value;
    print::RowMark mark{};
};

// The rows as the sheet prints them.
template <typename Record, std::size_t N>
std::vector<print::SheetRow> sheetRows(const std::array<ResultRow<Record>, N>& rows,
                                       const Record& record) {
    std::vector<print::SheetRow> printed;
    for (const ResultRow<Record>& row : rows) {
        printed.push_back({row.sheetLabel.text(),
                           wording::shownValue(row.value(record, numtext::Medium::Sheet)),
                           print::ValueX, row.mark});
    }
    return printed;
}
