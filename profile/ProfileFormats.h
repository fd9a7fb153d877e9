#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "design/Listed.h"

namespace profile {

enum class ProfileFormat { Dxf, Csv };

// What the program calls a profile file format, one row each: the command-line option that
// writes it and the file it takes in the help, the tooth profile window's context menu entry,
// the save dialog's title and filter, the suffix a file name without one gets, and what the
// help says the file holds. How each format is written is the switch of SaveProfile, which has
// no default: a format without its writer stops the build.
// The texts a person reads (the file, the entry, the title, the filter, what it holds) are
// texts of the catalogue's context "ProfileFormats": the words above the core show them in
// the language of the run.
struct ProfileFormatNames {
    ProfileFormat format;
    std::string_view option;     // --dxf FILE
    std::string_view fileValue;  // the FILE of the help
    std::string_view entryName;  // the context menu entry's objectName
    std::string_view entry;
    std::string_view dialogTitle;
    std::string_view filter;
    std::string_view extension;
    std::string_view holds;
};

inline constexpr auto ProfileFormats = std::to_array<ProfileFormatNames>({
    {ProfileFormat::Dxf, "dxf", design::listed("ProfileFormats", "ФАЙЛ.dxf"), "SaveProfileDxf",
     design::listed("ProfileFormats", "Сохранить профиль в DXF..."),
     design::listed("ProfileFormats", "Сохранить профиль в DXF"),
     design::listed("ProfileFormats", "Чертеж DXF (*.dxf)"), "dxf",
     design::listed("ProfileFormats", "чертеж DXF")},
    {ProfileFormat::Csv, "csv", design::listed("ProfileFormats", "ФАЙЛ.csv"), "SaveProfileCsv",
     design::listed("ProfileFormats", "Сохранить профиль в CSV..."),
     design::listed("ProfileFormats", "Сохранить профиль в CSV"),
     design::listed("ProfileFormats", "Таблица точек CSV (*.csv)"), "csv",
     design::listed("ProfileFormats", "точки CSV")},
});

// Each format's row stands at the place of its code.
constexpr bool InCodeOrder() {
    for (std::size_t i = 0; i < ProfileFormats.size(); ++i) {
        if (ProfileFormats[i].format != static_cast<ProfileFormat>(i)) return false;
    }
    return true;
}
static_assert(InCodeOrder(), "ProfileFormats lists the formats in the order of their codes");

constexpr const ProfileFormatNames& NamesOf(ProfileFormat format) {
    return ProfileFormats[static_cast<std::size_t>(format)];
}

}  // namespace profile
