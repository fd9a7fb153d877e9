/*
 * Reads CSV text into a table and writes single rows back as lines. Reading checks the encoding,
 * notes a byte order mark, picks the separator from the header, then lets one cursor move through
 * the text cell by cell. Any malformed spot ends the reading with a thrown fault that holds its
 * byte position.
 */
#include "app/DesignTable.h"

#include "wording/Say.h"

#include "numbertext/Characters.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

[[noreturn]] void refuse(std::size_t byte, const std::string& reason) {
    throw TableFault{byte, reason};
}

// The header's own separator: ";" when it has one outside quotes, "," otherwise.
char separatorOf(std::string_view text) {
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') quoted = !quoted;
        // A doubled quote flips the state twice and so changes nothing; a line end inside quotes
        // does not end the header.
        if (!quoted && (c == '\n' || c == '\r')) break;
        if (!quoted && c == ';') return ';';
    }
    return ',';
}

// Reads the rows one cell at a time; a row ends at "\n" or "\r\n" outside quotes.
class Reader {
  public:
    Reader(std::string_view text, std::size_t start, char separator)
        : text_(text), at_(start), separator_(separator) {}

    bool done() const { return at_ >= text_.size(); }

    std::vector<std::string> row() {
        std::vector<std::string> cells;
        for (;;) {
            cells.push_back(cell());
            // Tested only after a cell is read, so "a;" at the text's end gives two cells, the
            // second empty.
            if (done()) return cells;
            const char c = text_[at_++];
            if (c == separator_) continue;
            if (c == '\r') ++at_;  // the '\n' after it, checked by cell()
            return cells;
        }
    }

  private:
    std::string cell() {
        std::string value;
        if (at_ < text_.size() && text_[at_] == '"') {
            // Kept for the fault: an unclosed quote is noticed only at the text's end, but
            // reported where it opened.
            const std::size_t opened = at_++;
            for (;;) {
                if (done()) refuse(opened, wording::say("DesignTable", "кавычка не закрыта"));
                const char c = text_[at_++];
                if (c != '"') {
                    value += c;
                } else if (at_ < text_.size() && text_[at_] == '"') {
                    value += '"';
                    ++at_;
                } else {
                    break;
                }
            }
            // done() has to come first, since endsCell() reads the current byte without a bounds
            // check.
            if (!done() && !endsCell()) refuse(at_, wording::say("DesignTable", "после закрывающей кавычки нет разделителя"));
            return value;
        }
        while (!done() && !endsCell()) {
            if (text_[at_] == '"') refuse(at_, wording::say("DesignTable", "кавычка внутри значения без кавычек"));
            value += text_[at_++];
        }
        return value;
    }

    bool endsCell() const {
        const char c = text_[at_];
        if (c == '\r') {
            if (at_ + 1 >= text_.size() || text_[at_ + 1] != '\n') {
                refuse(at_, wording::say("DesignTable", "символ возврата каретки без перевода строки"));
            }
            return true;
        }
        return c == separator_ || c == '\n';
    }

    std::string_view text_;
    std::size_t at_;
    char separator_;
};

}  // namespace

DesignTable readDesignTable(std::string_view text) {
    // Checked before any splitting; in valid UTF-8 the bytes of separators, quotes and line ends
    // never occur inside a longer character.
    if (const std::size_t bad = numtext::FirstNonUtf8Byte(text); bad != text.size()) {
        refuse(bad, wording::say("DesignTable", "текст не в кодировке UTF-8"));
    }
    DesignTable table;
    table.byteOrderMark = text.starts_with(ByteOrderMark);
    const std::size_t start = table.byteOrderMark ? ByteOrderMark.size() : 0;
    if (start == text.size()) refuse(start, wording::say("DesignTable", "нет строки заголовка"));
    table.separator = separatorOf(text.substr(start));
    // The reader gets the whole text and a start offset, so fault positions count the byte order
    // mark too.
    Reader reader(text, start, table.separator);
    table.header = reader.row();
    // The number grows per row read, not per line: a line break inside quotes adds nothing, while
    // a skipped blank row still counts. With row 2 blank, the next is number 3.
    for (std::size_t number = 2; !reader.done(); ++number) {
        std::vector<std::string> cells = reader.row();
        if (cells.size() == 1 && cells.front().empty()) continue;
        table.rows.push_back({number, std::move(cells)});
    }
    return table;
}

std::string tableLine(const std::vector<std::string>& cells, char separator) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string& cell = cells[i];
        if (i > 0) line += separator;
        // Either separator quoted: the line reads back with its own, whichever the other is;
        // a leading U+FEFF too, which would read as the byte order mark at the text's start.
        if (cell.find_first_of(";,\"\r\n") == std::string::npos &&
            !cell.starts_with(ByteOrderMark)) {
            line += cell;
            continue;
        }
        line += '"';
        // Inner quotes are doubled, as cell() expects: a"b is written "a""b".
        for (const char c : cell) line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line + '\n';
}
