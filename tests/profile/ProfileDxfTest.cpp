// The DXF drawing read back with dxflib: the outline's pieces, the pitch line, the note.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "DxfReadBack.h"
#include "ScratchFolder.h"
#include "profile/DxfDrawing.h"
#include "profile/ProfileDxf.h"
#include "profile/ProfileFile.h"
#include "support/ProfiledDesign.h"
#include "wording/CoreWords.h"

using design::HobDesign;
using design::OutlinePiece;
using design::ProfilePoint;
using design::ProfileSection;

namespace {

// Builds tooth outlines from hob designs, turns them into DXF and checks the result two ways. The
// first two tests put the bytes of ProfileDxf in a scratch file, read it back with dxflib and
// compare entities with the outline they came from; the last compares those bytes with what
// dxflib's file writer produces from the same drawing calls. The reading tests lean on the order
// of entities: the outline's pieces first, then the pitch line, and the note last. An outline must
// therefore be kept beside its drawing, as it supplies both the count and the expected
// coordinates.
constexpr double Tolerance = 1e-9;

HobDesign Designed(const HobInput& input) {
    HobDesign d = WithProfile(input);
    // Set after WithProfile, since the inputs here carry no class; the value is two characters
    // wide, a single letter taking a leading space.
    d.HobClass = " A";
    return d;
}

// The arc's angles are in degrees and std::cos takes radians, hence the factor: radius 2 about the
// origin at 90 degrees gives (0, 2) to within rounding.
ProfilePoint OnCircle(const DL_ArcData& arc, double degrees) {
    return {arc.cx + arc.radius * std::cos(degrees * std::numbers::pi / 180),
            arc.cy + arc.radius * std::sin(degrees * std::numbers::pi / 180)};
}

void ExpectAt(ProfilePoint read, ProfilePoint written) {
    EXPECT_NEAR(read.x, written.x, Tolerance);
    EXPECT_NEAR(read.y, written.y, Tolerance);
}

// The drawing holds the outline piece for piece, in its order, the pitch line and the note.
TEST(ProfileDxf, ReadsBackAsTheOutline) {
    // A small module and a large one, of opposite hands, so one absolute tolerance has to hold for
    // coordinates of very different size.
    const HobInput designs[] = {{1, 1, 17, 1, 10, Ground, RightHand},
                                {3, 25, 150, 0.8, 12, Ground, LeftHand}};
    for (const HobInput& input : designs) {
        const HobDesign d = Designed(input);
        for (ProfileSection section : {ProfileSection::Normal, ProfileSection::Axial}) {
            SCOPED_TRACE(testing::Message() << "module " << input.module << ", " << section);
            const design::ProfileOutline outline = design::BuildProfileOutline(d, section, 3);
            ScratchFolder folder;
            const std::string path = folder.file("profile.dxf");
            // The stream is a temporary, destroyed at the end of this statement, so the file is
            // flushed and closed before ReadDxf opens it. Binary mode keeps the bytes as they were
            // built.
            std::ofstream(path, std::ios::binary) << profile::ProfileDxf(outline, "Фреза m 1 мм");

            DxfReadBack read;
            ASSERT_TRUE(ReadDxf(path, read));
            // Two more than the pieces, for the pitch line and the note. A wrong count has to stop
            // the test here, because the loop and the pitch line index the entities by position.
            ASSERT_EQ(read.entities.size(), outline.pieces.size() + 2);
            for (std::size_t k = 0; k < outline.pieces.size(); ++k) {
                const OutlinePiece& piece = outline.pieces[k];
                const ReadEntity& e = read.entities[k];
                EXPECT_EQ(e.layer, profile::ProfileLayer);
                if (piece.kind == OutlinePiece::Line) {
                    ASSERT_EQ(e.type, "LINE") << k;
                    ExpectAt({e.line.x1, e.line.y1}, piece.start);
                    ExpectAt({e.line.x2, e.line.y2}, piece.end);
                    continue;
                }
                ASSERT_EQ(e.type, "ARC") << k;
                EXPECT_NEAR(e.arc.radius, piece.radius, Tolerance);
                ExpectAt({e.arc.cx, e.arc.cy}, piece.centre);
                // Counter-clockwise from the start angle to the end angle.
                const ProfilePoint first = OnCircle(e.arc, e.arc.angle1);
                const ProfilePoint last = OnCircle(e.arc, e.arc.angle2);
                // The arc read back runs counter-clockwise, so a clockwise piece starts at its
                // second angle. A clockwise quarter from (0, 1) to (1, 0) about the origin reads
                // back as 0 to 90 degrees: its start is the point at 90, its end the point at 0.
                ExpectAt(piece.clockwise ? last : first, piece.start);
                ExpectAt(piece.clockwise ? first : last, piece.end);
                // The ends alone can't tell an arc from the rest of its circle, so the sweep is
                // checked too. Adding 360 before the remainder handles an arc across zero: 350 to
                // 10 degrees gives -340 + 360 = 20, while the complementary arc, 10 to 350, gives
                // 340 and fails.
                EXPECT_LT(std::fmod(e.arc.angle2 - e.arc.angle1 + 360, 360), 180);
            }

            const ReadEntity& pitch = read.entities[outline.pieces.size()];
            EXPECT_EQ(pitch.type, "LINE");
            EXPECT_EQ(pitch.layer, profile::PitchLayer);
            // Compared exactly, without the tolerance: the pitch line is the x axis of the
            // outline's coordinates.
            EXPECT_EQ(pitch.line.y1, 0);
            EXPECT_EQ(pitch.line.y2, 0);
            EXPECT_LT(pitch.line.x1, outline.left);
            EXPECT_GT(pitch.line.x2, outline.right);

            const ReadEntity& note = read.entities.back();
            EXPECT_EQ(note.type, "TEXT");
            EXPECT_EQ(note.layer, profile::NotesLayer);
            EXPECT_EQ(note.text, "\xD4\xF0\xE5\xE7\xE0 m 1 \xEC\xEC");  // in code page 1251
            EXPECT_GT(note.textHeight, 0);

            EXPECT_EQ(read.layerLinetypes[profile::PitchLayer], profile::PitchLinetype);
            EXPECT_EQ(read.layerLinetypes[profile::ProfileLayer], "CONTINUOUS");
            // A layer refers to its line type by name, so the type has to be among those the
            // drawing defines as well.
            EXPECT_NE(
                std::find(read.linetypes.begin(), read.linetypes.end(), profile::PitchLinetype),
                read.linetypes.end());
            EXPECT_EQ(read.headerInts["$INSUNITS"], 4);  // millimetres
            // The code page named in the header has to agree with the single-byte Cyrillic of the
            // note, or a reader would decode the letters wrongly.
            EXPECT_EQ(read.headerTexts["$DWGCODEPAGE"], "ANSI_1251");
        }
    }
}

// The note is lettered 2.5 mm high (ISO 3098 type B) for one tooth of the smallest module as
// for twenty of the largest, its letters wholly below the outline's lowest point: the top of
// its capitals (one height over the baseline) a height clear of the outline.
TEST(ProfileDxf, TheNoteHasTheDraftingHeightClearOfTheOutline) {
    struct Case {
        double module;
        int teeth;
    };
    for (const Case c : {Case{1, 1}, Case{1, 3}, Case{2.5, 5}, Case{25, 20}}) {
        SCOPED_TRACE(testing::Message() << "module " << c.module << ", " << c.teeth << " teeth");
        const HobDesign d = Designed({1, c.module, 17, 1, 10, Ground, RightHand});
        const design::ProfileOutline outline =
            design::BuildProfileOutline(d, ProfileSection::Normal, c.teeth);
        // Starts at infinity so that the first piece sets the value, whatever its height.
        double lowest = INFINITY;
        for (const OutlinePiece& piece : outline.pieces) {
            lowest = std::min({lowest, piece.start.y, piece.end.y});
            // An arc can dip below both its ends, so the bottom of its full circle is taken:
            // centre at -1 and radius 0.3 give -1.3. Where the arc doesn't reach that point the
            // bound is merely lower than needed, which makes the check on the note stricter.
            if (piece.kind == OutlinePiece::Arc)
                lowest = std::min(lowest, piece.centre.y - piece.radius);
        }
        ScratchFolder folder;
        const std::string path = folder.file("profile.dxf");
        std::ofstream(path, std::ios::binary)
            << profile::ProfileDxf(outline, wording::profileNote(d, ProfileSection::Normal));
        DxfReadBack read;
        ASSERT_TRUE(ReadDxf(path, read));
        const ReadEntity& note = read.entities.back();
        ASSERT_EQ(note.type, "TEXT");
        EXPECT_DOUBLE_EQ(note.textHeight, 2.5);
        // With the lowest point at -2 the baseline may be at -7 at the highest: the capitals then
        // end at -4.5, which is 2.5 below the outline. The last term allows for rounding.
        EXPECT_LE(note.textY + note.textHeight, lowest - 2.5 + 1e-9);
        EXPECT_DOUBLE_EQ(note.textX, outline.left);
    }
}

// The drawing is built in memory, to leave in one write, byte for byte as dxflib's own
// file writer writes it.
TEST(ProfileDxf, IsWhatDxflibWritesToAFile) {
    const HobInput designs[] = {{1, 1, 17, 1, 10, Ground, RightHand},
                                {3, 25, 150, 0.8, 12, Ground, LeftHand}};
    for (const HobInput& input : designs) {
        for (ProfileSection section : {ProfileSection::Normal, ProfileSection::Axial}) {
            SCOPED_TRACE(testing::Message() << "module " << input.module << ", " << section);
            const design::ProfileOutline outline =
                design::BuildProfileOutline(Designed(input), section, 5);
            ScratchFolder folder;
            const std::string path = folder.file("dxflib.dxf");
            DL_Dxf dxf;
            {
                // The caller owns the writer that out returns; the block ends its life before the
                // file is read back.
                const std::unique_ptr<DL_WriterA> dw(dxf.out(path.c_str(), DL_Codes::AC1015));
                ASSERT_TRUE(dw);
                profile::DrawProfileDxf(dxf, *dw, outline, "Фреза m 1 мм, правая");
                // Closing flushes the stream, without which the comparison below could read a file
                // cut short.
                dw->close();
            }
            EXPECT_EQ(profile::ProfileDxf(outline, "Фреза m 1 мм, правая"), ReadWholeFile(path));
        }
    }
}

}  // namespace
