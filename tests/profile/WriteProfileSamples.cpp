// Writes the DXF drawing of both sections of a few designs, and of the tooth spaces of the
// wheel each cuts, into a folder, for the independent reader to open, audit and render.
#include <cstdio>
#include <filesystem>
#include <string>

#include "files/WholeFile.h"
#include "profile/ProfileFile.h"
#include "profile/WheelFile.h"
#include "support/ProfiledDesign.h"
#include "wording/CoreWords.h"

// Writes nine DXF files into the folder named on the command line: for each of three designs, a
// normal and an axial section of the hob and the tooth spaces of its wheel. The hob sections go
// through SaveProfile, which writes the file itself; the wheel's text is made in memory first and
// then written in a separate step. It stops at the first failure with exit code 1, leaving the
// files already written, and returns 2 when called with the wrong number of arguments.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Creates missing parent folders too and accepts a folder that already exists; a failure
    // throws.
    std::filesystem::create_directories(argv[1]);
    const struct {
        const char* name;
        HobInput input;
        const char* hobClass;
        int teeth;
    } designs[] = {
        {"module1-right", {1, 1, 17, 1, 10, Ground, RightHand}, "AA", 3},
        {"module10-left", {2, 10, 30, 0.8, 9, Unground, LeftHand}, " B", 1},
        {"module25-right", {3, 25, 150, 0.8, 12, Ground, RightHand}, " C", 4},
    };
    const struct {
        design::ProfileSection section;
        const char* name;
    } sections[] = {{design::ProfileSection::Normal, "normal"},
                    {design::ProfileSection::Axial, "axial"}};
    for (const auto& d : designs) {
        design::HobDesign record = WithProfile(d.input);
        record.HobClass = d.hobClass;
        for (const auto& s : sections) {
            // The names tell the files apart: the folder "out" gives out/module1-right-normal.dxf
            // and, for the wheel, out/wheel-module1-right.dxf.
            const std::string path = std::string(argv[1]) + "/" + d.name + "-" + s.name + ".dxf";
            const profile::SaveOutcome outcome =
                profile::SaveProfile(record, profile::ProfileFormat::Dxf, s.section, d.teeth, path,
                                     wording::profileNote(record, s.section));
            if (!outcome.saved()) {
                std::fprintf(stderr, "%s: %s\n", path.c_str(),
                             wording::saveOutcomeWords(outcome).c_str());
                return 1;
            }
        }
        const std::string wheel = std::string(argv[1]) + "/wheel-" + d.name + ".dxf";
        // The number of teeth doubles as the number of tooth spaces, so it has to suit both
        // drawings.
        const profile::ProfileText text =
            profile::WheelFileText(record, profile::ProfileFormat::Dxf, d.teeth,
                                   wording::wheelNote(record));
        // The test of the outcome comes first, so nothing is written when the wheel has no text.
        if (!text.outcome.saved() || !files::WriteWholeFile(wheel, text.bytes).written()) {
            std::fprintf(stderr, "%s: %s\n", wheel.c_str(), wording::saveOutcomeWords(text.outcome).c_str());
            return 1;
        }
    }
    return 0;
}
