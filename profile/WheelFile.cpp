#include "WheelFile.h"

#include <optional>

#include "ProfileCsv.h"
#include "ProfileDxf.h"
#include "ProfileSections.h"
#include "generation/WheelOutline.h"
#include "numbertext/NumberWriting.h"

namespace profile {
namespace {

std::optional<ProfileText> BadSpaces(int spaces) {
    if (spaces >= MinTeethShown && spaces <= MaxTeethShown) return std::nullopt;
    return ProfileText{
        {SaveOutcome::BadInput,
         "Число впадин колеса должно быть от " + std::to_string(MinTeethShown) + " до " +
             std::to_string(MaxTeethShown) + ", а не " + std::to_string(spaces)},
        {}};
}

}  // namespace

std::string WheelNote(const design::HobDesign& d) {
    return "Колесо m " + numtext::GeneralFormat(d.Module) + " мм, z " + std::to_string(d.Zk) +
           ", торцовое сечение";
}

ProfileText WheelFileText(const design::HobDesign& design, ProfileFormat format, int spaces) {
    if (auto bad = BadSpaces(spaces)) return *bad;
    return WheelFileText(design, generation::GenerateWheel(design, generation::Model::Thread),
                         format, spaces);
}

ProfileText WheelFileText(const design::HobDesign& design, const generation::WheelResult& wheel,
                          ProfileFormat format, int spaces) {
    if (auto bad = BadSpaces(spaces)) return *bad;
    if (!wheel.made()) return {{SaveOutcome::BadInput, wheel.problem}, {}};
    const generation::Wheel w = generation::WheelOf(design);
    const design::ProfileOutline outline = generation::WheelSpacesOutline(w, wheel, spaces);
    switch (format) {
        case ProfileFormat::Dxf:
            return {{}, WheelDxf(outline, w.reference(), WheelNote(design))};
        case ProfileFormat::Csv:
            return {{}, PointTableCsv(outline, WheelSectionName)};
    }
    return {{SaveOutcome::BadInput, "Неизвестный формат профиля"}, {}};
}

}  // namespace profile
