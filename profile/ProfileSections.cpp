/*
 * Linear lookups over the Sections table, so a row added there is found and listed here unchanged.
 */
#include "ProfileSections.h"

namespace profile {

const SectionNames& NamesOf(design::ProfileSection section) {
    for (const SectionNames& names : Sections) {
        if (names.section == section) return names;
    }
    // A section without a row gets the first one, normal, so the reference returned always names a
    // table entry.
    return Sections[0];
}

std::optional<design::ProfileSection> SectionNamed(std::string_view option) {
    for (const SectionNames& names : Sections) {
        if (names.option == option) return names.section;
    }
    return std::nullopt;
}

std::string SectionOptions(std::string_view separator) {
    std::string listed;
    for (const SectionNames& names : Sections)
        listed.append(listed.empty() ? "" : separator).append(names.option);
    return listed;
}

}  // namespace profile
