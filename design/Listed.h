#pragma once

namespace design {

// A text of a list or table as the files and the calculations know it, the same in every
// language. What a person reads shows it in the language's words: the catalogue's update
// reads it as a text of the context `list`.
constexpr const char* listed(const char* /*list*/, const char* text) {
    return text;
}

}  // namespace design
