#pragma once

#include <string>

#include "design/HobDesign.h"
#include "design/ProfileGeometry.h"
#include "generation/Racks.h"
#include "profile/ProfileFormats.h"

namespace profile {

// What a save came to, with the status a command ends with and what the words of a
// failure name.
struct SaveOutcome {
    enum Status { Saved = 0, WriteFailed = 1, BadInput = 2 };
    enum Problem {
        None,
        TeethShownOutOfRange,  // teethShown outside MinTeethShown..MaxTeethShown
        NoOutline,             // the record's profile cannot be drawn: outline says why
        FileRefused,           // the file writer refused the name or failed: fileMessage
        UnknownFormat,         // a format the writer has no case for
        SpacesOutOfRange,      // the wheel's spaces (teethShown) outside MinTeethShown..MaxTeethShown
        NoWheel,               // the wheel cannot be generated: wheelProblem (and outline) say why
    };
    Status status = Saved;
    Problem problem = None;
    int teethShown = 0;
    design::OutlineProblem outline;
    generation::WheelProblem wheelProblem = generation::WheelProblem::None;
    std::string fileMessage;  // the file writer's own message, with the path and the reason

    bool saved() const { return status == Saved; }
};

// A profile file's text, or why there is none (bad input).
struct ProfileText {
    SaveOutcome outcome;
    std::string bytes;
};

// The file of the outline of `teethShown` teeth (MinTeethShown to MaxTeethShown) of the
// section of the record, as the profile calculation left it: a DXF drawing carrying `note`
// (a line of UTF-8 text: the module, class, hand and section) or a CSV point table. Bad
// input (the number of teeth, a record whose profile cannot be drawn) comes back as its
// problem.
ProfileText ProfileFileText(const design::HobDesign& design, ProfileFormat format,
                            design::ProfileSection section, int teethShown,
                            const std::string& note);

// Saves that file to `path` through the program's one file writer: whole or not at all,
// what was at `path` as it was when the save fails. Bad input (as above, an empty file
// name) and a failed write come back as their problem and status.
SaveOutcome SaveProfile(const design::HobDesign& design, ProfileFormat format,
                        design::ProfileSection section, int teethShown, const std::string& path,
                        const std::string& note);

}  // namespace profile
