/*
 * Makes the text of a DXF or CSV file of the wheel's tooth spaces. One overload generates the
 * wheel from the design and passes it to the other, which builds the outline and picks the writer;
 * neither saves a file. Refusals come back as BadInput with empty bytes.
 */
#include "WheelFile.h"

#include <optional>

#include "ProfileCsv.h"
#include "ProfileDxf.h"
#include "ProfileSections.h"
#include "generation/WheelOutline.h"

namespace profile {
namespace {

ProfileText Refused(SaveOutcome::Problem problem, int spaces) {
    ProfileText text;
    text.outcome.status = SaveOutcome::BadInput;
    text.outcome.problem = problem;
    text.outcome.teethShown = spaces;
    return text;
}

std::optional<ProfileText> BadSpaces(int spaces) {
    if (TeethShownAllowed(spaces)) return std::nullopt;
    return Refused(SaveOutcome::SpacesOutOfRange, spaces);
}

}  // namespace

ProfileText WheelFileText(const design::HobDesign& design, ProfileFormat format, int spaces,
                          const std::string& note) {
    // Tested before GenerateWheel, so a bad count costs no generation; the other overload repeats
    // the test because it can be called on its own.
    if (auto bad = BadSpaces(spaces)) return *bad;
    return WheelFileText(design, generation::GenerateWheel(design, generation::Model::Thread),
                         format, spaces, note);
}

ProfileText WheelFileText(const design::HobDesign& design, const generation::WheelResult& wheel,
                          ProfileFormat format, int spaces, const std::string& note) {
    if (auto bad = BadSpaces(spaces)) return *bad;
    if (!wheel.made()) {
        ProfileText text = Refused(SaveOutcome::NoWheel, spaces);
        text.outcome.wheelProblem = wheel.problem;
        text.outcome.outline = wheel.outline;
        return text;
    }
    // The outline and the reference circle draw on this wheel of `design` as well as on `wheel`,
    // so `wheel` must have been generated from the same design.
    const generation::Wheel w = generation::WheelOf(design);
    const design::ProfileOutline outline = generation::WheelSpacesOutline(w, wheel, spaces);
    switch (format) {
        case ProfileFormat::Dxf:
            return {{}, WheelDxf(outline, w.reference(), note)};
        case ProfileFormat::Csv:
            return {{}, PointTableCsv(outline, WheelSectionName)};
    }
    return Refused(SaveOutcome::UnknownFormat, spaces);
}

}  // namespace profile
