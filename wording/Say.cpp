#include "wording/Say.h"

#include <utility>

namespace wording {
namespace {

Translation& translation() {
    static Translation installed;
    return installed;
}

}  // namespace

std::string say(const char* context, const char* source) {
    return translation() ? translation()(context, source) : std::string(source);
}

std::string arg(std::string text, std::initializer_list<std::string> values) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
            result += *(values.begin() + n);
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

void setTranslation(Translation wanted) {
    translation() = std::move(wanted);
}

}  // namespace wording
