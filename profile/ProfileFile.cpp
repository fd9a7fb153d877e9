#include "ProfileFile.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "ProfileCsv.h"
#include "ProfileDxf.h"
#include "ProfileSections.h"
#include "WholeFile.h"
#include "design/Codes.h"
#include "design/HobClass.h"
#include "numbertext/NumberWriting.h"

namespace profile {
namespace {

SaveOutcome BadInput(std::string message) {
    return {SaveOutcome::BadInput, std::move(message)};
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    return !file.fail();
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

SaveOutcome SaveProfile(const design::HobDesign& design, ProfileFormat format,
                        design::ProfileSection section, int teethShown, const std::string& path) {
    if (teethShown < MinTeethShown || teethShown > MaxTeethShown)
        return BadInput("Число зубьев профиля должно быть от " + std::to_string(MinTeethShown) +
                        " до " + std::to_string(MaxTeethShown) + ", а не " +
                        std::to_string(teethShown));
    if (path.empty() || !std::filesystem::path(path).has_filename())
        return BadInput("Не задано имя файла профиля: «" + path + "»");
    const design::ProfileOutline outline = design::BuildProfileOutline(design, section, teethShown);
    if (!outline.built()) return BadInput(outline.problem);

    const std::string problem = WriteWholeFile(path, [&](const std::string& scratch) {
        switch (format) {
            case ProfileFormat::Dxf:
                return WriteProfileDxf(scratch, outline, ProfileNote(design, section));
            case ProfileFormat::Csv:
                return WriteText(scratch, ProfileCsv(outline, section));
        }
        return false;
    });
    if (!problem.empty()) return {SaveOutcome::WriteFailed, problem};
    return {};
}

}  // namespace profile
