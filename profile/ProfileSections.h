#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "design/ProfileGeometry.h"

namespace profile {

// What each section is called where the profile leaves the program: its option name, its
// name in the CSV header (read by other programs, so plain ASCII, the same in every language).
struct SectionNames {
    design::ProfileSection section;
    std::string_view option;  // "normal", "axial"
    std::string_view csv;
};

inline constexpr SectionNames Sections[] = {
    {design::ProfileSection::Normal, "normal", "normal section"},
    {design::ProfileSection::Axial, "axial", "axial section"},
};

const SectionNames& NamesOf(design::ProfileSection section);

// The sections' option names, joined by `separator`: "normal, axial".
std::string SectionOptions(std::string_view separator);

// The section of an option name; nothing for any other text.
std::optional<design::ProfileSection> SectionNamed(std::string_view option);

// The section a saved profile is in when none is asked for.
inline constexpr design::ProfileSection DefaultSection = design::ProfileSection::Normal;

// How many teeth a saved profile shows.
inline constexpr int DefaultTeethShown = 3;
inline constexpr int MinTeethShown = 1;
inline constexpr int MaxTeethShown = 20;

// Whether a saved profile may show `teeth` teeth (or a wheel's file `teeth` spaces).
constexpr bool TeethShownAllowed(int teeth) {
    return teeth >= MinTeethShown && teeth <= MaxTeethShown;
}

}  // namespace profile
