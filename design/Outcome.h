#pragma once

#include <string>

namespace design {

// What an input rule says about the texts it was given: a named outcome with the text it
// refused. The words the user reads are made from it above the core.
struct Outcome {
    enum Kind { Accepted, Warning, ConversionError };
    enum Code {
        None,
        BadDegree,  // the warnings of the input window's OK, in the order of its checks
        BadModule,
        BadTeeth,
        BadMaterial,
        BadHeight,
        NoAdmissibleType,  // "Далее >>" with no type button checked
        NotAReal,          // a text the number reading refuses, with the text as it was read
        NotAWhole,
    };
    Kind kind = Accepted;
    Code code = None;
    std::string value;  // the text refused, empty for NoAdmissibleType

    bool accepted() const { return kind == Accepted; }
    bool operator==(const Outcome&) const = default;
};

inline Outcome WarningOf(Outcome::Code code, std::string value = {}) {
    return {Outcome::Warning, code, std::move(value)};
}
inline Outcome ConversionErrorOf(Outcome::Code code, std::string value) {
    return {Outcome::ConversionError, code, std::move(value)};
}

}  // namespace design
