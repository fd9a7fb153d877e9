/*
 * Looks up messages through one replaceable function pointer for the whole program, and fills
 * their numbered places.
 */
#include "files/Said.h"

namespace files {
namespace {

Translation& translation() {
    static Translation installed = nullptr;
    return installed;
}

}  // namespace

void SetTranslation(Translation wanted) {
    translation() = wanted;
}

std::string Said(const char* context, const char* source) {
    return translation() != nullptr ? translation()(context, source) : std::string(source);
}

std::string Filled(const std::string& text, std::initializer_list<std::string> values) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
            // The value is not scanned again, so a path containing "%2" stays intact. A number
            // without a value, such as %3 with two values, is left as written.
            result += *(values.begin() + n);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace files
