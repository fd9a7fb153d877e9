// The series' CSV reader over any bytes: it returns a table or refuses with a fault inside
// the text, never more; what it accepts has no blank row and, written out again with its
// separator and byte order mark, reads back to the same cells.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/DesignTable.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Bytes(data, size));
    DesignTable table;
    try {
        table = readDesignTable(text);
    } catch (const TableFault& fault) {
        Require(fault.byte <= text.size(), "a fault lies within the text", text);
        Require(!fault.reason.empty(), "a fault has its reason", text);
        return 0;
    }
    Require(!table.header.empty(), "a table has a header", text);
    std::size_t previous = 1;
    // Written as the series writes its summary: with the byte order mark the table had.
    std::string written =
        (table.byteOrderMark ? "\xEF\xBB\xBF" : "") + tableLine(table.header, table.separator);
    for (const DesignTable::Row& row : table.rows) {
        Require(row.number > previous, "rows are numbered in their order, after the header",
                text);
        Require(!(row.cells.size() == 1 && row.cells[0].empty()), "no blank row", text);
        previous = row.number;
        written += tableLine(row.cells, table.separator);
    }
    const DesignTable again = readDesignTable(written);
    Require(again.separator == table.separator, "the separator reads back", text);
    Require(again.byteOrderMark == table.byteOrderMark, "the byte order mark reads back", text);
    Require(again.header == table.header, "the header reads back", text);
    Require(again.rows.size() == table.rows.size(), "every row reads back", text);
    for (std::size_t i = 0; i < table.rows.size(); ++i)
        Require(again.rows[i].cells == table.rows[i].cells, "a row's cells read back", text);
    return 0;
}
