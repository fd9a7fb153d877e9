#pragma once

#include <string>

namespace design {

// What an input rule says about the texts it was given.
struct Outcome {
    enum Kind { Accepted, Warning, ConversionError };
    Kind kind = Accepted;
    std::string text;  // the warning or the conversion message, as the user sees it

    bool accepted() const { return kind == Accepted; }
};

}  // namespace design
