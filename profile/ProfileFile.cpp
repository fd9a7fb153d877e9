/*
 * Turns a hob design into the text of a DXF or CSV profile file and saves it. ProfileFileText
 * builds the outline and gives it to the writer of the chosen format; SaveProfile wraps that
 * between a check of the path and the write of the bytes. Each step that fails ends the run with a
 * SaveOutcome naming its problem, while a default-made SaveOutcome means success.
 */
#include "ProfileFile.h"

#include "ProfileCsv.h"
#include "ProfileDxf.h"
#include "ProfileSections.h"
#include "files/WholeFile.h"

namespace profile {
namespace {

SaveOutcome Refused(SaveOutcome::Status status, SaveOutcome::Problem problem, int teethShown) {
    SaveOutcome outcome;
    outcome.status = status;
    outcome.problem = problem;
    outcome.teethShown = teethShown;
    return outcome;
}

// A bad name counts as the caller's input (status 2), every other refusal as a failed write
// (status 1).
SaveOutcome FileRefused(const files::WriteOutcome& file, int teethShown) {
    const SaveOutcome::Status status = file.status == files::WriteOutcome::BadName
                                           ? SaveOutcome::BadInput
                                           : SaveOutcome::WriteFailed;
    SaveOutcome outcome = Refused(status, SaveOutcome::FileRefused, teethShown);
    outcome.fileMessage = file.message;
    return outcome;
}

}  // namespace

ProfileText ProfileFileText(const design::HobDesign& design, ProfileFormat format,
                            design::ProfileSection section, int teethShown,
                            const std::string& note) {
    // Checked before the outline is built, so a count of 0 or 21 never reaches
    // BuildProfileOutline.
    if (!TeethShownAllowed(teethShown))
        return {Refused(SaveOutcome::BadInput, SaveOutcome::TeethShownOutOfRange, teethShown), {}};
    const design::ProfileOutline outline = design::BuildProfileOutline(design, section, teethShown);
    if (!outline.built()) {
        ProfileText text{Refused(SaveOutcome::BadInput, SaveOutcome::NoOutline, teethShown), {}};
        text.outcome.outline = outline.problem;
        return text;
    }
    switch (format) {
        case ProfileFormat::Dxf:
            return {{}, ProfileDxf(outline, note)};
        case ProfileFormat::Csv:
            return {{}, ProfileCsv(outline, section)};
    }
    // Reached only by a value outside the enum, such as a cast integer, since both cases return.
    return {Refused(SaveOutcome::BadInput, SaveOutcome::UnknownFormat, teethShown), {}};
}

SaveOutcome SaveProfile(const design::HobDesign& design, ProfileFormat format,
                        design::ProfileSection section, int teethShown, const std::string& path,
                        const std::string& note) {
    // The path is checked first, so a bad name is reported before an outline is computed, even if
    // the design is bad too. Other troubles pass here and are left to the write itself.
    const files::WriteOutcome named = files::CheckTarget(path);
    if (named.status == files::WriteOutcome::BadName) return FileRefused(named, teethShown);
    const ProfileText text = ProfileFileText(design, format, section, teethShown, note);
    if (!text.outcome.saved()) return text.outcome;
    const files::WriteOutcome written = files::WriteWholeFile(path, text.bytes);
    if (!written.written()) return FileRefused(written, teethShown);
    return {};
}

}  // namespace profile
