// The DXF drawing read back with dxflib: the outline's pieces, the pitch line, the note.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "support/ProfiledDesign.h"
#include "DxfReadBack.h"
#include "ScratchFolder.h"
#include "profile/ProfileDxf.h"
#include "profile/ProfileFile.h"

using design::HobDesign;
using design::OutlinePiece;
using design::ProfilePoint;
using design::ProfileSection;

namespace {

constexpr double Tolerance = 1e-9;

HobDesign Designed(const HobInput& input) {
    HobDesign d = WithProfile(input);
    d.HobClass = " A";
    return d;
}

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
    const HobInput designs[] = {{1, 1, 17, 1, 10, Ground, RightHand},
                                {3, 25, 150, 0.8, 12, Ground, LeftHand}};
    for (const HobInput& input : designs) {
        const HobDesign d = Designed(input);
        for (ProfileSection section : {ProfileSection::Normal, ProfileSection::Axial}) {
            SCOPED_TRACE(testing::Message() << "module " << input.module << ", " << section);
            const design::ProfileOutline outline = design::BuildProfileOutline(d, section, 3);
            ScratchFolder folder;
            const std::string path = folder.file("profile.dxf");
            ASSERT_TRUE(profile::WriteProfileDxf(path, outline, "Фреза m 1 мм"));

            DxfReadBack read;
            ASSERT_TRUE(ReadDxf(path, read));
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
                ExpectAt(piece.clockwise ? last : first, piece.start);
                ExpectAt(piece.clockwise ? first : last, piece.end);
                EXPECT_LT(std::fmod(e.arc.angle2 - e.arc.angle1 + 360, 360), 180);
            }

            const ReadEntity& pitch = read.entities[outline.pieces.size()];
            EXPECT_EQ(pitch.type, "LINE");
            EXPECT_EQ(pitch.layer, profile::PitchLayer);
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
            EXPECT_NE(
                std::find(read.linetypes.begin(), read.linetypes.end(), profile::PitchLinetype),
                read.linetypes.end());
            EXPECT_EQ(read.headerInts["$INSUNITS"], 4);  // millimetres
            EXPECT_EQ(read.headerTexts["$DWGCODEPAGE"], "ANSI_1251");
        }
    }
}

// A file that cannot be made is reported, not passed over.
TEST(ProfileDxf, ReportsAFileItCannotMake) {
    const HobDesign d = Designed({1, 1, 17, 1, 10, Ground, RightHand});
    EXPECT_FALSE(profile::WriteProfileDxf("/nonexistent-folder/profile.dxf",
                                          design::BuildProfileOutline(d, ProfileSection::Normal, 3),
                                          "x"));
}

}  // namespace
