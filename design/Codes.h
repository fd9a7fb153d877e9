#pragma once

#include <cstdint>

// The named values of the record's code fields. The record keeps plain integers, so a
// field can hold whatever an older writer left in it; these names say what each value means.
namespace design {

// TypeChoice: which hob types the accuracy class and the module admit.
namespace typechoice {
inline constexpr std::int32_t None = 0;              // no type admissible
inline constexpr std::int32_t Solid = 2;             // the solid hob only
inline constexpr std::int32_t Assembled = 3;         // the assembled hob only
inline constexpr std::int32_t PrecisionOrSolid = 4;  // precision (offered first) or solid
inline constexpr std::int32_t SolidOrAssembled = 5;  // solid (offered first) or assembled
}  // namespace typechoice

// HobType: the type chosen in the hob type window.
namespace hobtype {
inline constexpr std::int32_t None = 0;       // none chosen since the last accepted input
inline constexpr std::int32_t Precision = 1;  // solid precision hob
inline constexpr std::int32_t Solid = 2;      // solid hob
inline constexpr std::int32_t Assembled = 3;  // assembled hob
inline constexpr bool IsChosen(std::int32_t type) {
    return type >= Precision && type <= Assembled;
}
}  // namespace hobtype

// Hand: the hand of the hob thread as the sign the flank angles are computed with.
namespace hand {
inline constexpr std::int32_t Right = -1;
inline constexpr std::int32_t Left = +1;
}  // namespace hand

// GrindCode: how the profile is finished; the flute depth depends on it.
namespace grind {
inline constexpr std::int32_t Ground = 10;
inline constexpr std::int32_t Unground = 15;
}  // namespace grind

// CancelMark: the chain cancel of the design steps.
namespace cancelmark {
inline constexpr std::int32_t Clear = 0;
inline constexpr std::int32_t CancelChain = 125;  // each step window closes itself on activation
}  // namespace cancelmark

}  // namespace design
