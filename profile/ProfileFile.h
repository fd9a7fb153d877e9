#pragma once

#include <string>

#include "design/HobDesign.h"
#include "design/ProfileGeometry.h"

namespace profile {

enum class ProfileFormat { Dxf, Csv };

// What a save came to, with the status a command ends with and what the words of a
// failure name.
struct SaveOutcome {
    enum Status { Saved = 0, WriteFailed = 1, BadInput = 2 };
    enum Problem {
        None,
        TeethShownOutOfRange,  // teethShown outside MinTeethShown..MaxTeethShown
        NoFileName,            // path names no file
        NoOutline,             // the record's profile cannot be drawn: outline says why
        NotWritten,            // path could not be written: error is the system's number, or 0
    };
    Status status = Saved;
    Problem problem = None;
    int teethShown = 0;
    std::string path;
    design::OutlineProblem outline;
    int error = 0;

    bool saved() const { return status == Saved; }
};

// Saves the outline of `teethShown` teeth (MinTeethShown to MaxTeethShown) of the section
// of the record, as the profile calculation left it, to `path` as a DXF drawing or a CSV
// point table. The file is written whole or not at all; what was at `path` stays when the
// save fails. Bad input (the number of teeth, an empty file name, a record whose profile
// cannot be drawn) and a failed write come back as their problem and status. The drawing
// carries `note`, a line of UTF-8 text (the module, class, hand and section).
SaveOutcome SaveProfile(const design::HobDesign& design, ProfileFormat format,
                        design::ProfileSection section, int teethShown, const std::string& path,
                        const std::string& note);

}  // namespace profile
