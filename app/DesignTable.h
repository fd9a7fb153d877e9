#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The CSV of a series of designs, as a spreadsheet writes it: UTF-8 with or without a byte
// order mark, cells separated by ";" or "," (the one the header uses), a cell in double
// quotes when it holds a separator, a quote ("" inside) or a line end.

// A text that is no such table, and where: the byte reached, counted from 0.
struct TableFault {
    std::size_t byte;
    std::string reason;  // Russian
};

struct DesignTable {
    char separator = ',';
    bool byteOrderMark = false;
    std::vector<std::string> header;
    struct Row {
        std::size_t number;  // as a spreadsheet numbers it: the header is row 1
        std::vector<std::string> cells;
    };
    std::vector<Row> rows;  // blank rows left out, their numbers kept by the others
};

// The table of a CSV text; throws TableFault.
DesignTable readDesignTable(std::string_view text);

// One row of cells as a line of a table with that separator; a cell with a separator of
// either kind, a quote, a line end or a leading U+FEFF in quotes.
std::string tableLine(const std::vector<std::string>& cells, char separator);
