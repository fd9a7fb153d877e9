/*
 * Feeds a JSON text through nlohmann's event parser into a builder that assembles the value and
 * can stop the parse at the first fault. The parser reads through NotedIterator, which records its
 * position in the builder, so depth and key faults can be placed although those events carry no
 * position. Number and syntax faults arrive in parse_error with the parser's own count. A refusal
 * is stored, sax_parse returns false, and readBoundedJson throws what was stored.
 */
#include "app/JsonReading.h"

#include "wording/Say.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>
#include <vector>

#include "numbertext/Characters.h"

namespace {

// An iterator over the text that notes the byte the parser read last, so that the reader
// can say where a fault it finds itself lies.
class NotedIterator {
  public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // The parser works on copies of the iterator; all write through the same pointer into the
    // builder, so the position survives the copying.
    NotedIterator(const char* at, const char** lastRead) : at_(at), lastRead_(lastRead) {}
    reference operator*() const {
        *lastRead_ = at_;
        return *at_;
    }
    NotedIterator& operator++() {
        ++at_;
        return *this;
    }
    NotedIterator operator++(int) {
        NotedIterator before = *this;
        ++at_;
        return before;
    }
    bool operator==(const NotedIterator& other) const { return at_ == other.at_; }
    bool operator!=(const NotedIterator& other) const { return at_ != other.at_; }

  private:
    const char* at_;
    const char** lastRead_;
};

// nlohmann's message after its own "parse error at line L, column C: ".
std::string parseReason(const std::string& what) {
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// The byte where the string that ends at `closing` (its closing quote) begins.
std::size_t OpeningQuote(const std::string& text, std::size_t closing) {
    for (std::size_t at = closing; at-- > 0;) {
        if (text[at] != '"') continue;
        std::size_t backslashes = 0;
        while (at > backslashes && text[at - backslashes - 1] == '\\') ++backslashes;
        // An odd run of backslashes escapes the quote, an even run only escapes itself. In "a\"b"
        // the closing quote is byte 5: byte 3 has one backslash before it and is passed over, byte
        // 0 has none and is returned.
        if (backslashes % 2 == 0) return at;
    }
    return closing;
}

// Builds the value as nlohmann's own DOM reader does, checking as it goes.
class BoundedBuilder {
  public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    BoundedBuilder(const std::string& text, std::size_t maxDepth)
        : text_(text), lastRead_(text.data()), maxDepth_(maxDepth) {}

    const char** lastRead() { return &lastRead_; }
    Json take() { return std::move(root_); }
    const JsonFault& fault() const { return fault_; }

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(number_integer_t value) { return add(value); }
    bool number_unsigned(number_unsigned_t value) { return add(value); }
    bool number_float(number_float_t value, const string_t&) { return add(value); }
    bool string(string_t& value) { return add(std::move(value)); }
    bool binary(binary_t& value) { return add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    bool key(string_t& name) {
        // The set takes a copy, since the name is moved away below. The parser has just read the
        // key's closing quote, so lastRead_ points at it.
        if (!keys_.back().insert(name).second) {
            const std::size_t closing = static_cast<std::size_t>(lastRead_ - text_.data());
            return refuse(JsonFault::DuplicateKey, OpeningQuote(text_, closing),
                          wording::arg(wording::say("JsonReading", "ключ \"%1\" повторяется в объекте"), {name}));
        }
        key_ = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) {
        // The position counts bytes read, so the last of them is one lower. In [1e999] the
        // overflow comes at position 6 with the token 1e999: byte is 5, and 6 - 5 = 1 is where the
        // number begins.
        const std::size_t byte = position == 0 ? 0 : position - 1;
        // 406: a number the parser read as a double's infinity.
        if (error.id == 406)
            return refuse(JsonFault::NumberOutOfRange, byte + 1 - std::min(byte + 1, token.size()),
                          wording::arg(wording::say("JsonReading", "число %1 вне диапазона чисел double"), {token}));
        return refuse(JsonFault::Malformed, byte, parseReason(error.what()));
    }

  private:
    // Puts a value where the text has it: the root, an array's next element, or the
    // member of the key just read (its key checked once already, so not searched for).
    template <typename Value>
    Json* place(Value&& value) {
        if (stack_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        // The pointers on the stack stay valid because only the innermost open container gains
        // elements; the vectors of its ancestors cannot reallocate until it is closed.
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            auto& elements = parent.get_ref<Json::array_t&>();
            elements.emplace_back(std::forward<Value>(value));
            return &elements.back();
        }
        // Appending to the underlying vector keeps the text's order. key_ is used up here, before
        // a nested object can set it again.
        std::vector<Json::object_t::value_type>& members = parent.get_ref<Json::object_t&>();
        members.emplace_back(std::move(key_), Json(std::forward<Value>(value)));
        return &members.back().second;
    }

    template <typename Value>
    bool add(Value&& value) {
        place(std::forward<Value>(value));
        return true;
    }

    bool open(Json&& container) {
        // The new container is not on the stack yet: with a limit of 2, [[1]] passes and a third
        // bracket inside is refused, at that bracket's byte.
        if (stack_.size() == maxDepth_)
            return refuse(JsonFault::TooDeep, static_cast<std::size_t>(lastRead_ - text_.data()),
                          wording::arg(wording::say("JsonReading", "вложенность глубже %1 уровней"),
                                       {std::to_string(maxDepth_)}));
        // Asked before the move, which empties the container.
        const bool object = container.is_object();
        stack_.push_back(place(std::move(container)));
        if (object) keys_.emplace_back();
        return true;
    }

    bool close() {
        if (stack_.back()->is_object()) keys_.pop_back();
        stack_.pop_back();
        return true;
    }

    // The false goes back through the event method to the parser, which then stops, so the first
    // fault is the one kept.
    bool refuse(JsonFault::Kind kind, std::size_t byte, std::string reason) {
        fault_ = {kind, byte, std::move(reason)};
        return false;
    }

    const std::string& text_;
    const char* lastRead_;
    std::size_t maxDepth_;
    Json root_;
    std::vector<Json*> stack_;
    std::vector<std::unordered_set<std::string>> keys_;  // of each open object
    std::string key_;
    JsonFault fault_{JsonFault::Malformed, 0, {}};
};

}  // namespace

Json readBoundedJson(const std::string& text, std::size_t maxDepth) {
    BoundedBuilder builder(text, maxDepth);
    const NotedIterator first(text.data(), builder.lastRead());
    const NotedIterator last(text.data() + text.size(), builder.lastRead());
    if (!Json::sax_parse(first, last, &builder)) throw builder.fault();
    return builder.take();
}

std::string placeInText(const std::string& text, std::size_t byte) {
    const std::string_view before = std::string_view(text).substr(0, byte);
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t line = static_cast<std::size_t>(std::ranges::count(before, '\n')) + 1;
    const std::string_view onLine =
        lineStart == std::string_view::npos ? before : before.substr(lineStart + 1);
    return wording::arg(wording::say("JsonReading", "в строке %1, столбце %2"),
                        {std::to_string(line), std::to_string(numtext::CharacterCount(onLine) + 1)});
}
