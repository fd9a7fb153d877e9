// The wheel's tooth spaces as files: the DXF read back with dxflib (the outline piece for
// piece about the wheel's centre, the reference circle over it, the note), the CSV's points,
// and the refusals of a bad number of spaces or a wheel that cannot be generated.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

#include "DxfReadBack.h"
#include "ScratchFolder.h"
#include "generation/WheelOutline.h"
#include "profile/ProfileDxf.h"
#include "profile/WheelFile.h"
#include "support/ProfiledDesign.h"
#include "wording/CoreWords.h"

namespace {

// Generates the wheel a hob cuts, writes its tooth spaces as DXF or CSV text and checks that text
// against the geometry. The DXF test generates the wheel once and gives the same result to both
// the outline and the file text, so the two can be compared piece by piece after a round trip
// through dxflib. The CSV test parses the rows directly and looks at the chain of points as a
// whole. The refusals check that a bad request gives a status, the user's words and no bytes.
constexpr double Tolerance = 1e-9;

const HobInput Designs[] = {{1, 1, 17, 1, 10, Ground, RightHand},
                            {3, 25, 150, 0.8, 12, Ground, LeftHand}};

// atan2 gives angles from -180 to 180, while the arcs read back are compared on a scale from 0 to
// 360. The point (0, -1) gives -90 and so becomes 270.
double Degrees(double x, double y) {
    const double angle = std::atan2(y, x) * 180 / std::numbers::pi;
    return angle < 0 ? angle + 360 : angle;
}

TEST(WheelFile, DxfReadsBackAsTheSpacesAboutTheCentre) {
    for (const HobInput& input : Designs) {
        SCOPED_TRACE(input.module);
        const design::HobDesign d = WithProfile(input);
        const generation::WheelResult thread = GenerateWheel(d, generation::Model::Thread);
        // Stops here with the generator's reason, since the outline below is built from this
        // result.
        ASSERT_TRUE(thread.made()) << thread.problem;
        const generation::Wheel wheel = generation::WheelOf(d);
        const int spaces = 2;
        const design::ProfileOutline outline =
            generation::WheelSpacesOutline(wheel, thread, spaces);
        const profile::ProfileText text =
            profile::WheelFileText(d, thread, profile::ProfileFormat::Dxf, spaces, wording::wheelNote(d));
        ASSERT_TRUE(text.outcome.saved()) << wording::saveOutcomeWords(text.outcome);
        ScratchFolder folder;
        const std::string path = folder.file("wheel.dxf");
        std::ofstream(path, std::ios::binary) << text.bytes;

        DxfReadBack read;
        ASSERT_TRUE(ReadDxf(path, read));
        // The two beyond the outline are the reference circle and the note, in that order.
        ASSERT_EQ(read.entities.size(), outline.pieces.size() + 2);
        for (std::size_t k = 0; k < outline.pieces.size(); ++k) {
            const design::OutlinePiece& piece = outline.pieces[k];
            const ReadEntity& e = read.entities[k];
            EXPECT_EQ(e.layer, profile::ProfileLayer);
            if (piece.kind == design::OutlinePiece::Line) {
                ASSERT_EQ(e.type, "LINE") << k;
                EXPECT_NEAR(e.line.x1, piece.start.x, Tolerance);
                EXPECT_NEAR(e.line.y2, piece.end.y, Tolerance);
                continue;
            }
            ASSERT_EQ(e.type, "ARC") << k;
            // Each arc of this outline is centred on the wheel's axis, which is the origin. Its
            // radius is therefore the distance of its start from the origin: a start at (3, 4)
            // means radius 5.
            EXPECT_NEAR(e.arc.cx, 0, Tolerance);
            EXPECT_NEAR(e.arc.cy, 0, Tolerance);
            EXPECT_NEAR(e.arc.radius, std::hypot(piece.start.x, piece.start.y), Tolerance);
        }
        // The reference circle, dash-dot, from beyond the right end to beyond the left one.
        const ReadEntity& pitch = read.entities[outline.pieces.size()];
        EXPECT_EQ(pitch.type, "ARC");
        EXPECT_EQ(pitch.layer, profile::PitchLayer);
        EXPECT_NEAR(pitch.arc.radius, wheel.reference(), Tolerance);
        EXPECT_NEAR(pitch.arc.cx, 0, Tolerance);
        const design::ProfilePoint first = outline.pieces.front().start;
        // The right end of the outline comes from the last piece but one. In a closed chain the
        // last piece ends where the first one starts, so its own end would give the left end
        // again.
        const design::ProfilePoint beforeLast = outline.pieces[outline.pieces.size() - 2].end;
        // Angles grow counter-clockwise, from right to left over the top of the wheel. The circle
        // has to start at a smaller angle than the right end and finish at a larger one than the
        // left end to show on both sides.
        EXPECT_LT(pitch.arc.angle1, Degrees(beforeLast.x, beforeLast.y));
        EXPECT_GT(pitch.arc.angle2, Degrees(first.x, first.y));
        // Rules out the long way round: an arc over the rest of the wheel could also pass both
        // comparisons above.
        EXPECT_LT(pitch.arc.angle2 - pitch.arc.angle1, 180);

        const ReadEntity& note = read.entities.back();
        EXPECT_EQ(note.layer, profile::NotesLayer);
        // With position 0 given, rfind tries the beginning of the text alone, so a result of 0
        // means that the note starts with these bytes. The number after them depends on the design
        // and is left open.
        EXPECT_EQ(note.text.rfind("\xCA\xEE\xEB\xE5\xF1\xEE m ", 0), 0u) << "Колесо m, in 1251";
        EXPECT_EQ(read.headerInts["$INSUNITS"], 4);
    }
}

TEST(WheelFile, CsvIsTheClosedChainOfPoints) {
    const design::HobDesign d = WithProfile(Designs[0]);
    const profile::ProfileText text = profile::WheelFileText(d, profile::ProfileFormat::Csv, 3, "note");
    ASSERT_TRUE(text.outcome.saved()) << wording::saveOutcomeWords(text.outcome);
    std::istringstream lines(text.bytes);
    std::string line, firstPoint, lastPoint;
    // Takes the heading off the stream, so the loop below meets nothing but rows of numbers.
    std::getline(lines, line);
    EXPECT_EQ(line, "x (wheel transverse section, mm);y (wheel transverse section, mm)");
    int points = 0;
    const double tip = generation::WheelOf(d).tip();
    while (std::getline(lines, line)) {
        // The count is 0 for the first row alone, which is kept; the last row is overwritten each
        // time round and is left holding the final one.
        if (points++ == 0) firstPoint = line;
        lastPoint = line;
        // The row is split at the semicolon: "1.5;-2" gives x = 1.5 and y = -2. std::stod throws
        // if a part doesn't begin with a number, which fails the test.
        const double x = std::stod(line.substr(0, line.find(';')));
        const double y = std::stod(line.substr(line.find(';') + 1));
        // No point may lie outside the tip circle about the origin; the small allowance is for
        // rounding.
        EXPECT_LE(std::hypot(x, y), tip + 1e-6) << line;
    }
    EXPECT_GT(points, 100);
    // Compared as text, so the chain has to close exactly as written, not merely within a
    // tolerance.
    EXPECT_EQ(firstPoint, lastPoint);
}

TEST(WheelFile, RefusesABadNumberOfSpacesOrAWheelThatCannotBeMade) {
    const design::HobDesign d = WithProfile(Designs[0]);
    // The nearest values outside the accepted range of 1 to 20, one at each end.
    for (int spaces : {0, 21}) {
        const profile::ProfileText text =
            profile::WheelFileText(d, profile::ProfileFormat::Dxf, spaces, "note");
        EXPECT_EQ(text.outcome.status, profile::SaveOutcome::BadInput);
        EXPECT_EQ(wording::saveOutcomeWords(text.outcome),
                  "Число впадин колеса должно быть от 1 до 20, а не " + std::to_string(spaces));
        EXPECT_TRUE(text.bytes.empty());
    }
    // Three spaces is a good number, so the refusal can come only from the empty design.
    const profile::ProfileText none =
        profile::WheelFileText(design::HobDesign{}, profile::ProfileFormat::Csv, 3, "note");
    EXPECT_EQ(none.outcome.status, profile::SaveOutcome::BadInput);
    EXPECT_EQ(wording::saveOutcomeWords(none.outcome), "Профиль зуба не рассчитан");
    EXPECT_TRUE(none.bytes.empty());
}

}  // namespace
