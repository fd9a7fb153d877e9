// The point table: every point and every chord between points on the outline within the
// chord tolerance, with a decimal point whatever the locale.
#include <gtest/gtest.h>

#include <charconv>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "../design/ProfileMeasures.h"
#include "support/ProfiledDesign.h"
#include "profile/ProfileCsv.h"

using design::HobDesign;
using design::ProfileOutline;
using design::ProfilePoint;
using design::ProfileSection;

namespace {

struct Table {
    std::string header;
    std::vector<ProfilePoint> points;
};

// Reads the table strictly: two numbers with a point, separated by ";".
Table Parse(const std::string& csv) {
    Table table;
    std::istringstream lines(csv);
    std::getline(lines, table.header);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t semicolon = line.find(';');
        ProfilePoint p;
        const auto x = std::from_chars(line.data(), line.data() + semicolon, p.x);
        const auto y = std::from_chars(line.data() + semicolon + 1, line.data() + line.size(), p.y);
        EXPECT_TRUE(semicolon != std::string::npos && x.ptr == line.data() + semicolon &&
                    y.ptr == line.data() + line.size())
            << "not x;y: " << line;
        table.points.push_back(p);
    }
    return table;
}

// A comma as the decimal mark of every stream, as a Russian desktop has it.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(ProfileCsv, EveryPointAndChordLiesOnTheOutline) {
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const HobInput designs[] = {{1, 1, 17, 1, 10, Ground, RightHand},
                                {2, 4, 40, 1, 9, Unground, LeftHand},
                                {3, 25, 150, 0.8, 12, Ground, RightHand}};
    for (const HobInput& input : designs) {
        const HobDesign d = WithProfile(input);
        for (ProfileSection section : {ProfileSection::Normal, ProfileSection::Axial}) {
            SCOPED_TRACE(testing::Message() << "module " << input.module << ", " << section);
            const ProfileOutline outline = design::BuildProfileOutline(d, section, 3);
            const Table table = Parse(profile::ProfileCsv(outline, section));
            ASSERT_GT(table.points.size(), outline.pieces.size());
            EXPECT_EQ(table.points.front().x, table.points.back().x) << "closed";
            EXPECT_EQ(table.points.front().y, table.points.back().y) << "closed";
            double worstPoint = 0, worstChord = 0;
            for (std::size_t i = 0; i < table.points.size(); ++i) {
                worstPoint = std::max(worstPoint, DistanceToOutline(outline, table.points[i]));
                if (i == 0) continue;
                const ProfilePoint a = table.points[i - 1], b = table.points[i];
                for (double t : {0.25, 0.5, 0.75}) {
                    const ProfilePoint on{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
                    worstChord = std::max(worstChord, DistanceToOutline(outline, on));
                }
            }
            EXPECT_LT(worstPoint, 1e-6);  // written to a millionth of a mm
            EXPECT_LE(worstChord, profile::ChordTolerance);
            // Not divided needlessly finely: a chord strays at least half the tolerance.
            EXPECT_GT(worstChord, profile::ChordTolerance / 2);
        }
    }
    std::locale::global(before);
}

TEST(ProfileCsv, HeaderNamesTheColumnsAndTheSection) {
    const HobDesign d = WithProfile({1, 1, 17, 1, 10, Ground, RightHand});
    const std::string normal = profile::ProfileCsv(
        design::BuildProfileOutline(d, ProfileSection::Normal, 1), ProfileSection::Normal);
    const std::string axial = profile::ProfileCsv(
        design::BuildProfileOutline(d, ProfileSection::Axial, 1), ProfileSection::Axial);
    EXPECT_EQ(Parse(normal).header, "x (normal section, mm);y (normal section, mm)");
    EXPECT_EQ(Parse(axial).header, "x (axial section, mm);y (axial section, mm)");
    // The first point: the middle of the space left of the tooth, on the root line.
    EXPECT_EQ(normal.substr(normal.find('\n') + 1, 20), "-1.570796;-1.250000\n");
}

// Every point of the outline, arcs divided, with a tolerance above the radius or below.
TEST(ProfileOutlinePoints, DivideArcsByTheTolerance) {
    const HobDesign d = WithProfile({1, 10, 30, 1, 11, Unground, RightHand});
    const ProfileOutline outline = design::BuildProfileOutline(d, ProfileSection::Normal, 1);
    const std::size_t coarse = profile::OutlinePoints(outline, 100).size();
    EXPECT_EQ(coarse, outline.pieces.size() + 1);  // each piece's start and the closing point
    const std::vector<ProfilePoint> fine = profile::OutlinePoints(outline, 0.0001);
    EXPECT_GT(fine.size(), profile::OutlinePoints(outline, 0.001).size());
    for (const ProfilePoint& p : fine) EXPECT_LT(DistanceToOutline(outline, p), 1e-9);
}

}  // namespace
