#include "ProfileFile.h"

#include <filesystem>
#include <fstream>

#include "ProfileCsv.h"
#include "ProfileDxf.h"
#include "ProfileSections.h"
#include "WholeFile.h"

namespace profile {
namespace {

SaveOutcome BadInput(SaveOutcome::Problem problem) {
    SaveOutcome outcome;
    outcome.status = SaveOutcome::BadInput;
    outcome.problem = problem;
    return outcome;
}

bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    return !file.fail();
}

}  // namespace

SaveOutcome SaveProfile(const design::HobDesign& design, ProfileFormat format,
                        design::ProfileSection section, int teethShown, const std::string& path,
                        const std::string& note) {
    SaveOutcome outcome;
    if (teethShown < MinTeethShown || teethShown > MaxTeethShown) {
        outcome = BadInput(SaveOutcome::TeethShownOutOfRange);
    } else if (path.empty() || !std::filesystem::path(path).has_filename()) {
        outcome = BadInput(SaveOutcome::NoFileName);
    } else {
        const design::ProfileOutline outline =
            design::BuildProfileOutline(design, section, teethShown);
        if (!outline.built()) {
            outcome = BadInput(SaveOutcome::NoOutline);
            outcome.outline = outline.problem;
        } else if (const std::optional<int> error =
                       WriteWholeFile(path, [&](const std::string& scratch) {
                           if (format == ProfileFormat::Dxf)
                               return WriteProfileDxf(scratch, outline, note);
                           return WriteText(scratch, ProfileCsv(outline, section));
                       })) {
            outcome.status = SaveOutcome::WriteFailed;
            outcome.problem = SaveOutcome::NotWritten;
            outcome.error = *error;
        }
    }
    outcome.teethShown = teethShown;
    outcome.path = path;
    return outcome;
}

}  // namespace profile
