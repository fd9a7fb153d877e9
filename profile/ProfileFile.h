#pragma once

#include <string>

#include "design/HobDesign.h"
#include "design/ProfileGeometry.h"
#include "profile/ProfileFormats.h"

namespace profile {

// What a save came to, with the status a command ends with.
struct SaveOutcome {
    enum Status { Saved = 0, WriteFailed = 1, BadInput = 2 };
    Status status = Saved;
    std::string message;  // for the user; empty when saved

    bool saved() const { return status == Saved; }
};

// A profile file's text, or why there is none (bad input).
struct ProfileText {
    SaveOutcome outcome;
    std::string bytes;
};

// The file of the outline of `teethShown` teeth (MinTeethShown to MaxTeethShown) of the
// section of the record, as the profile calculation left it: a DXF drawing or a CSV point
// table. Bad input (the number of teeth, a record whose profile cannot be drawn) comes back
// as its message.
ProfileText ProfileFileText(const design::HobDesign& design, ProfileFormat format,
                            design::ProfileSection section, int teethShown);

// Saves the outline of `teethShown` teeth (MinTeethShown to MaxTeethShown) of the section
// of the record, as the profile calculation left it, to `path` as a DXF drawing or a CSV
// point table, through the program's one file writer: whole or not at all, what was at
// `path` as it was when the save fails. Bad input (as above, an empty file name) and a
// failed write come back as a message and their status.
SaveOutcome SaveProfile(const design::HobDesign& design, ProfileFormat format,
                        design::ProfileSection section, int teethShown, const std::string& path);

// The line of text the drawing carries: module, section, hob class and hand.
std::string ProfileNote(const design::HobDesign& design, design::ProfileSection section);

}  // namespace profile
