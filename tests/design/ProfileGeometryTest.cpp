// The outline of the hob teeth measured as a drawing office would measure it, against the
// figures of the record.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "ProfileMeasures.h"
#include "support/ProfiledDesign.h"
#include "wording/CoreWords.h"

using design::BuildProfileOutline;
using design::HobDesign;
using design::OutlinePiece;
using design::ProfileOutline;
using design::ProfilePoint;
using design::ProfileSection;

namespace {

// The problem in the words the user reads.
std::string Words(const design::OutlineProblem& problem) {
    return wording::outlineProblemWords(problem);
}

// Serves lengths in millimetres, flank slopes and the tangency figure alike.
constexpr double Tolerance = 1e-9;

struct DesignCase {
    const char* name;
    // Filled by position; the sweep in EveryAdmissibleDesignGivesAnOutline shows where type,
    // module, height, relief and hand go.
    HobInput input;
};

// GoogleTest finds this by the argument's type; without it a failing case would be listed as raw
// bytes.
void PrintTo(const DesignCase& c, std::ostream* os) {
    *os << c.name;
}

// The record's own figures of a section, taken straight from its fields.
struct Expected {
    // Lengths along the pitch line and angles from the perpendicular in radians, to match
    // MeasuredTooth.
    double pitch, thickness, leftAngle, rightAngle;
};

// AlphaN0 is passed on as radians, while GammaM0, AlphaL0 and AlphaR0 are held in degrees and
// converted here. One angle serves both flanks of the normal section; the axial section has its
// own angle for each flank, and its thickness is the normal one divided by the cosine of GammaM0.
Expected ExpectedOf(const HobDesign& d, ProfileSection section) {
    if (section == ProfileSection::Normal) return {d.Pn0, d.Sn0, d.AlphaN0, d.AlphaN0};
    return {d.Px0, d.Sn0 / std::cos(d.GammaM0 * std::numbers::pi / 180),
            d.AlphaL0 * std::numbers::pi / 180, d.AlphaR0 * std::numbers::pi / 180};
}

class ProfileOutlineOfDesign : public testing::TestWithParam<DesignCase> {};

// Every measured figure of both sections, for one, three, four and twenty teeth.
TEST_P(ProfileOutlineOfDesign, MeasuresAsTheRecordSays) {
    const HobDesign d = WithProfile(GetParam().input);
    for (ProfileSection section : {ProfileSection::Normal, ProfileSection::Axial}) {
        const Expected e = ExpectedOf(d, section);
        for (int teeth : {1, 3, 4, 20}) {
            SCOPED_TRACE(testing::Message()
                         << (section == ProfileSection::Normal ? "normal" : "axial") << ", "
                         << teeth << " teeth");
            const ProfileOutline outline = BuildProfileOutline(d, section, teeth);
            // A failed ASSERT leaves the whole test body, so the remaining tooth counts and
            // sections of this design are not tried.
            ASSERT_TRUE(outline.built()) << Words(outline.problem);
            const OutlineMeasures m = Measure(outline, d.Ha0, d.Hf0);

            // The gap from the last piece back to the first is measured too, which is what shows
            // the outline to be closed.
            EXPECT_LT(m.worstGap, Tolerance) << "the outline is closed, piece to piece";
            // Arcs are tested as eight chords each, and neighbouring pieces are left out because
            // they share an end.
            EXPECT_FALSE(CrossesItself(outline));
            // Has to stop on a mismatch, since the lines below index the teeth by the requested
            // count.
            ASSERT_EQ(m.teeth.size(), static_cast<std::size_t>(teeth));
            EXPECT_EQ(m.tipFlats, teeth);
            // With 3 teeth there are 2 whole spaces between them and 2 half ones, so 4 flats.
            // Measure counts only flats that run to the right, so a line drawn back to the left
            // adds nothing.
            EXPECT_EQ(m.rootFlats, teeth + 1);  // the half spaces at both ends included
            EXPECT_EQ(m.tipArcs, 2 * teeth);
            EXPECT_EQ(m.rootArcs, 2 * teeth);
            EXPECT_LT(m.worstHeightError, Tolerance);
            EXPECT_LT(m.worstTangency, Tolerance);
            // The arc counts checked above keep these two loops from passing on empty lists.
            for (double r : m.tipRadii) EXPECT_NEAR(r, d.Ra0, Tolerance);
            for (double r : m.rootRadii) EXPECT_NEAR(r, d.Rf0, Tolerance);
            for (std::size_t i = 0; i < m.teeth.size(); ++i) {
                const MeasuredTooth& tooth = m.teeth[i];
                // Measure extends each straight flank to height 0, so this is the thickness on the
                // pitch line.
                EXPECT_NEAR(tooth.right - tooth.left, e.thickness, Tolerance);
                // Compared as tangents, that is, as the sideways run of the flank per unit of
                // height.
                EXPECT_NEAR(std::tan(tooth.leftAngle), std::tan(e.leftAngle), Tolerance);
                EXPECT_NEAR(std::tan(tooth.rightAngle), std::tan(e.rightAngle), Tolerance);
                if (i > 0) {
                    EXPECT_NEAR(tooth.left - m.teeth[i - 1].left, e.pitch, Tolerance);
                }
            }
            // The origin in the middle of the middle tooth; the ends in the middle of a space.
            const MeasuredTooth& middle = m.teeth[teeth / 2];
            // teeth / 2 picks index 0 of 1, 1 of 3, 2 of 4 and 10 of 20. With an even count the
            // origin is therefore not the centre of the outline: of 4 teeth, two lie to the left
            // of the middle one and one to the right.
            EXPECT_NEAR((middle.left + middle.right) / 2, 0.0, Tolerance);
            EXPECT_NEAR(outline.right - outline.left, teeth * e.pitch, Tolerance);
            EXPECT_NEAR(m.teeth.front().left - outline.left, (e.pitch - e.thickness) / 2,
                        Tolerance);
        }
    }
}

// Small and large modules, both hands, both height factors, the three hob types, and the
// designs whose lead angle or flank angle shows 60 minutes.
INSTANTIATE_TEST_SUITE_P(
    Designs, ProfileOutlineOfDesign,
    testing::Values(DesignCase{"Module1RightHand", {1, 1, 17, 1, 10, Ground, RightHand}},
                    DesignCase{"Module1LeftHand", {1, 1, 17, 1, 10, Ground, LeftHand}},
                    DesignCase{"LeadAngle60Minutes", {2, 1, 17, 0.8, 9, Ground, RightHand}},
                    DesignCase{"LeftFlank60Minutes", {1, 1, 17, 1, 12, Ground, RightHand}},
                    DesignCase{"RightFlank60Minutes", {1, 1, 17, 1, 12, Unground, LeftHand}},
                    DesignCase{"Module10Precision", {1, 10, 30, 1, 11, Unground, RightHand}},
                    DesignCase{"Module16LeftHand", {3, 16.94, 26, 1, 12, Ground, LeftHand}},
                    DesignCase{"Module20Solid", {2, 20, 150, 0.8, 9, Unground, LeftHand}},
                    DesignCase{"Module25Assembled", {3, 25, 150, 0.8, 12, Ground, RightHand}}),
    [](const testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });

// In the axial section a right-hand hob leans its right flank more, as the window shows.
TEST(ProfileOutlineFlanks, TheRightFlankOfARightHandHobIsTheSteeperOne) {
    const HobDesign d = WithProfile({1, 1, 17, 1, 10, Ground, RightHand});
    const OutlineMeasures m =
        Measure(BuildProfileOutline(d, ProfileSection::Axial, 1), d.Ha0, d.Hf0);
    ASSERT_EQ(m.teeth.size(), 1u);
    // Angles are taken from the perpendicular, so the larger one belongs to the flank that leans
    // further.
    EXPECT_GT(m.teeth[0].rightAngle, m.teeth[0].leftAngle);
    EXPECT_NEAR(m.teeth[0].rightAngle * 180 / std::numbers::pi, 20.0328086197848, 1e-9);
}

// Radii that do not fit, and records without a profile, are said, not drawn.
TEST(ProfileOutlineProblems, AreClearMessages) {
    const HobDesign computed = WithProfile({1, 1, 17, 1, 10, Ground, RightHand});
    struct Case {
        const char* name;
        // Changes a fresh copy of the computed design. The lambdas capture nothing, which is what
        // lets them convert to a plain function pointer.
        void (*spoil)(HobDesign&);
        // Only the beginning of the message; figures that follow it, such as a computed width, are
        // not compared.
        std::string problem;
    };
    const Case cases[] = {
        {"tip radius", [](HobDesign& d) { d.Ra0 = 2; },
         "Радиус закругления головки 2 мм не помещается на вершине зуба шириной "},
        {"root radius", [](HobDesign& d) { d.Rf0 = 1.5; },
         "Радиус закругления ножки 1,5 мм не помещается во впадине шириной "},
        {"both radii on a short flank",
         [](HobDesign& d) {
             // Heights of 0.1 above and below the pitch line leave a flank only 0.2 mm high, too
             // short for two arcs of 0.3 mm.
             d.Ha0 = d.Hf0 = 0.1;
             d.Ra0 = d.Rf0 = 0.3;
         },
         "Радиусы закругления головки 0,3 мм и ножки 0,3 мм не помещаются на боковой стороне "},
        {"no profile yet", [](HobDesign& d) { d = HobDesign{}; }, "Профиль зуба не рассчитан"},
        {"crossed flanks",
         [](HobDesign& d) {
             // A thin tooth makes its flanks meet before they reach the tip. The tip radius is set
             // to 0 so that it cannot be the problem reported instead.
             d.Sn0 = 0.5;
             d.Ra0 = 0;
         },
         "Боковые стороны зуба сходятся ниже его вершины"},
        {"crossed space",
         [](HobDesign& d) {
             // Of the 3.141 mm pitch this leaves a space of about 0.34 mm, whose flanks meet
             // before the root. The root radius is 0 for the same reason as above.
             d.Sn0 = 2.8;
             d.Rf0 = 0;
         },
         "Боковые стороны впадины сходятся выше её дна"},
        {"thicker than the pitch", [](HobDesign& d) { d.Sn0 = 4; },
         "Размеры профиля зуба не образуют зуба: шаг 3,141 мм, толщина 4 мм"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HobDesign d = computed;
        c.spoil(d);
        const ProfileOutline outline = BuildProfileOutline(d, ProfileSection::Normal, 3);
        EXPECT_FALSE(outline.built());
        // A message shorter than the expected beginning comes back whole from substr and simply
        // compares unequal.
        EXPECT_EQ(Words(outline.problem).substr(0, c.problem.size()), c.problem);
        EXPECT_TRUE(outline.pieces.empty());
    }
    // The design itself is a good one here, so the tooth count is the only thing to object to.
    EXPECT_EQ(Words(BuildProfileOutline(computed, ProfileSection::Axial, 0).problem),
              "Число зубьев профиля должно быть не меньше 1");
}

// Every design the program accepts fits: all types, modules, heights and hands.
TEST(ProfileOutlineRange, EveryAdmissibleDesignGivesAnOutline) {
    // Counts the designs really tried, so that the skip below cannot empty the test unnoticed. The
    // loops give 3 types, 193 modules and 8 mixes of height, relief and hand, 4632 in all. The
    // step of 0.125 is exact in binary, so the module reaches 25 itself.
    int designs = 0;
    for (int type = 1; type <= 3; ++type)
        for (double module = 1; module <= 25; module += 0.125)
            for (double height : {1.0, 0.8})
                for (int relief : {9, 12})
                    for (int hand : {RightHand, LeftHand}) {
                        HobDesign d = WithProfile({type, module, 17, height, relief, Ground, hand});
                        if (d.Z0 == 0 || d.K == 0) continue;  // a type not made in this module
                        for (ProfileSection section :
                             {ProfileSection::Normal, ProfileSection::Axial}) {
                            const ProfileOutline outline = BuildProfileOutline(d, section, 2);
                            ASSERT_TRUE(outline.built()) << module << ": " << Words(outline.problem);
                        }
                        ++designs;
                    }
    EXPECT_GT(designs, 500);
}

}  // namespace
