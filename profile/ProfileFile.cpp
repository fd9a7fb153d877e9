#include "ProfileFile.h"

#include <utility>

#include "ProfileCsv.h"
#include "ProfileDxf.h"
#include "ProfileSections.h"
#include "design/Codes.h"
#include "design/HobClass.h"
#include "files/WholeFile.h"
#include "numbertext/NumberWriting.h"

namespace profile {
namespace {

SaveOutcome BadInput(std::string message) {
    return {SaveOutcome::BadInput, std::move(message)};
}

std::string HandText(int hand) {
    if (hand == design::hand::Right) return ", правая";
    if (hand == design::hand::Left) return ", левая";
    return {};
}

}  // namespace

std::string ProfileNote(const design::HobDesign& d, design::ProfileSection section) {
    std::string note = "Фреза m " + numtext::GeneralFormat(d.Module) + " мм";
    const std::string letters = design::ClassLetters(d);
    if (!letters.empty()) note += ", класс " + letters;
    note += HandText(d.Hand);
    note.append(", ").append(NamesOf(section).note);
    return note;
}

ProfileText ProfileFileText(const design::HobDesign& design, ProfileFormat format,
                            design::ProfileSection section, int teethShown) {
    if (teethShown < MinTeethShown || teethShown > MaxTeethShown)
        return {BadInput("Число зубьев профиля должно быть от " + std::to_string(MinTeethShown) +
                         " до " + std::to_string(MaxTeethShown) + ", а не " +
                         std::to_string(teethShown)),
                {}};
    const design::ProfileOutline outline = design::BuildProfileOutline(design, section, teethShown);
    if (!outline.built()) return {BadInput(outline.problem), {}};
    switch (format) {
        case ProfileFormat::Dxf:
            return {{}, ProfileDxf(outline, ProfileNote(design, section))};
        case ProfileFormat::Csv:
            return {{}, ProfileCsv(outline, section)};
    }
    return {BadInput("Неизвестный формат профиля"), {}};
}

SaveOutcome SaveProfile(const design::HobDesign& design, ProfileFormat format,
                        design::ProfileSection section, int teethShown, const std::string& path) {
    const files::WriteOutcome named = files::CheckTarget(path);
    if (named.status == files::WriteOutcome::BadName) return BadInput(named.message);
    const ProfileText text = ProfileFileText(design, format, section, teethShown);
    if (!text.outcome.saved()) return text.outcome;
    const files::WriteOutcome written = files::WriteWholeFile(path, text.bytes);
    if (!written.written()) return {SaveOutcome::WriteFailed, written.message};
    return {};
}

}  // namespace profile
