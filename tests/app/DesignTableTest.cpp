// The series' CSV table read as a spreadsheet writes it, and the progress of a series.
#include <gtest/gtest.h>

#include <sstream>

#include "app/DesignTable.h"
#include "app/SeriesProgress.h"

namespace {

using Cells = std::vector<std::string>;

// One text and the whole table expected from it. The separator and the byte order mark are part of
// the result, not hints to the reader: readDesignTable gets the text alone.
struct TableCase {
    const char* name;
    std::string text;
    char separator;
    bool byteOrderMark;
    Cells header;
    // The header is row 1, so data starts at 2. Blank rows are counted though not kept: in
    // "teeth", blank, 40, blank, blank, 41 the kept rows are 3 and 6.
    std::vector<std::pair<std::size_t, Cells>> rows;  // each row's number and cells
};

TEST(DesignTable, ReadsEitherSeparatorQuotesLineEndsAndAByteOrderMark) {
    // The header alone decides the separator, which is why the comma in "0,8" stays text under a
    // semicolon header. A header of one column names none, and a comma is expected then. A row of
    // separators only is not blank: ";;" gives three empty cells.
    const TableCase cases[] = {
        {"semicolons", "degree;module\n8;1.125\n7;2\n", ';', false, {"degree", "module"},
         {{2, {"8", "1.125"}}, {3, {"7", "2"}}}},
        {"commas and no last line end", "degree,module\n8,1.125", ',', false,
         {"degree", "module"}, {{2, {"8", "1.125"}}}},
        {"a comma in a semicolon table is text", "material;height\nСталь 45;0,8\n", ';', false,
         {"material", "height"}, {{2, {"Сталь 45", "0,8"}}}},
        {"a byte order mark and CRLF", "\xEF\xBB\xBFname,teeth\r\na,40\r\n", ',', true,
         {"name", "teeth"}, {{2, {"a", "40"}}}},
        {"quoted cells", "name,height\n\"a, \"\"b\"\"\",\"0,8\"\n\"two\nlines\",1\n", ',', false,
         {"name", "height"}, {{2, {"a, \"b\"", "0,8"}}, {3, {"two\nlines", "1"}}}},
        // A semicolon inside quotes names no separator.
        {"a quoted semicolon in a comma header", "\"a;b\",c\n1,2\n", ',', false, {"a;b", "c"},
         {{2, {"1", "2"}}}},
        // Blank rows are left out; the rows after them keep their numbers.
        {"blank rows", "teeth\n\n40\n\n\n41\n", ',', false, {"teeth"},
         {{3, {"40"}}, {6, {"41"}}}},
        {"empty cells", "degree;module;teeth\n;;\n8;;40\n", ';', false,
         {"degree", "module", "teeth"}, {{2, {"", "", ""}}, {3, {"8", "", "40"}}}},
        {"a header alone", "degree;teeth", ';', false, {"degree", "teeth"}, {}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignTable table = readDesignTable(c.text);
        EXPECT_EQ(table.separator, c.separator);
        EXPECT_EQ(table.byteOrderMark, c.byteOrderMark);
        EXPECT_EQ(table.header, c.header);
        // ASSERT, because the loop below indexes both lists by the expected size.
        ASSERT_EQ(table.rows.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(table.rows[i].number, c.rows[i].first);
            EXPECT_EQ(table.rows[i].cells, c.rows[i].second);
        }
    }
}

TEST(DesignTable, RefusesATextThatIsNoTableAtItsByte) {
    // The byte is an offset from 0 into the whole text, with a byte order mark counted: a mark
    // alone fails at 3, just after it.
    struct Case {
        const char* name;
        std::string text;
        std::size_t byte;
        std::string reason;
    };
    // "name" and its line end take bytes 0 to 4, so the second row starts at 5. An unclosed quote
    // is reported where it opens, not where the text ends. In the row "a"b;1 the header takes 11
    // bytes, the opening quote is at 11, the closing one at 13, and the fault is the b at 14.
    const Case cases[] = {
        {"empty", "", 0, "нет строки заголовка"},
        {"a byte order mark alone", "\xEF\xBB\xBF", 3, "нет строки заголовка"},
        {"not UTF-8", "name\n\xC1\xBF\n", 5, "текст не в кодировке UTF-8"},
        {"an unclosed quote", "name\n\"open\n1\n", 5, "кавычка не закрыта"},
        {"text after a closing quote", "name;teeth\n\"a\"b;1\n", 14,
         "после закрывающей кавычки нет разделителя"},
        {"a quote in a bare cell", "name\nab\"c\n", 7, "кавычка внутри значения без кавычек"},
        {"a lone carriage return", "name\ra\n", 4, "символ возврата каретки без перевода строки"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            readDesignTable(c.text);
            ADD_FAILURE() << "read";
        } catch (const TableFault& fault) {
            EXPECT_EQ(fault.byte, c.byte);
            EXPECT_EQ(fault.reason, c.reason);
        }
    }
}

// What tableLine writes, readDesignTable reads back cell for cell, with either separator.
TEST(DesignTable, LinesWrittenReadBackTheSameCells) {
    // An empty cell, both separators, quotes, both kinds of line end and letters outside ASCII:
    // what quoting has to carry through.
    const Cells cells = {"plain", "", "a;b", "a,b", "say \"hi\"", "two\nlines", "cr\r\nlf",
                         "Сталь 45"};
    for (const char separator : {';', ','}) {
        // The cells as the header too: its separators quoted, it names its own.
        const std::string text = tableLine(cells, separator) + tableLine(cells, separator);
        const DesignTable table = readDesignTable(text);
        EXPECT_EQ(table.separator, separator);
        EXPECT_EQ(table.header, cells);
        // The line ends inside quoted cells must not split the second line into more rows.
        ASSERT_EQ(table.rows.size(), 1u);
        EXPECT_EQ(table.rows[0].cells, cells);
    }
    // Either separator puts a cell in quotes, whichever one the line uses: "b;c" is quoted between
    // commas and "0,8" between semicolons. An empty cell is written bare, so a last one leaves the
    // line ending in its separator.
    EXPECT_EQ(tableLine({"a", "b;c", ""}, ';'), "a;\"b;c\";\n");
    EXPECT_EQ(tableLine({"a", "b;c"}, ','), "a,\"b;c\"\n");
    EXPECT_EQ(tableLine({"Сталь 45", "0,8"}, ';'), "Сталь 45;\"0,8\"\n");
}

TEST(SeriesProgress, GivesALineADesignWhereStandardErrorIsNoTerminal) {
    // The flag says whether the stream is a terminal, and 3 is the number of designs expected.
    std::ostringstream err;
    SeriesProgress progress(err, false, 3);
    // The count goes by calls, not by row numbers: row 5 is the third design and shows as 3/3.
    // With nullopt the design is done; a text is the reason for its refusal.
    progress.designDone(2, "first", std::nullopt);
    progress.designDone(3, "3", std::string("Неверный модуль 26"));
    progress.designDone(5, "last", std::nullopt);
    progress.finish();
    EXPECT_EQ(err.str(),
              "1/3 строка 2 (first): готово\n"
              "2/3 строка 3 (3): отклонена: Неверный модуль 26\n"
              "3/3 строка 5 (last): готово\n");
}

// On a terminal: one bar drawn again on its line, a refusal on a line of its own above it.
TEST(SeriesProgress, DrawsOneBarOnATerminal) {
    std::ostringstream err;
    SeriesProgress progress(err, true, 4);
    progress.designDone(2, "a", std::nullopt);
    progress.designDone(3, "b", std::string("Неверный модуль 26"));
    progress.designDone(4, "c", std::nullopt);
    progress.designDone(5, "d", std::nullopt);
    progress.finish();
    const std::string text = err.str();
    // One line end closes the refusal and the other the last bar; between redraws there is none,
    // or the bar would move down the screen.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    // The bar has 30 places, and 1 of 4 is 7.5, cut down to 7. The search stops before the time
    // left, which depends on the clock.
    EXPECT_NE(text.find("\r[#######-----------------------] 1/4, осталось "), std::string::npos)
        << text;
    // The carriage return goes back to the start of the line and the escape sequence clears it, so
    // nothing of the longer bar is left behind the refusal.
    EXPECT_NE(text.find("\r\x1b[Kстрока 3 (b) отклонена: Неверный модуль 26\n"), std::string::npos)
        << text;
    // The last bar is full, with no time left, and its line ends.
    EXPECT_TRUE(text.ends_with("\r[##############################] 4/4\x1b[K\n")) << text;
}

TEST(SeriesProgress, TimeLeftRoundsUpToTheSecond) {
    using namespace std::chrono;
    // Any part of a second counts as a whole one: 59001 ms becomes 60 s, shown as 1:00, while
    // exactly 59 s stays 0:59. Hours appear only when there are some, and then the minutes get two
    // digits: 3723 s is 3600 + 2 * 60 + 3, or 1:02:03.
    const std::pair<steady_clock::duration, const char*> cases[] = {
        {seconds(0), "0:00"},          {milliseconds(1), "0:01"},
        {seconds(59), "0:59"},         {milliseconds(59001), "1:00"},
        {seconds(754), "12:34"},       {seconds(3723), "1:02:03"},
    };
    for (const auto& [left, text] : cases) EXPECT_EQ(timeLeftText(left), text);
}

}  // namespace
