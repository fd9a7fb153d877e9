/*
 * Checks CalculateToothProfile, which reads the main dimensions already in a HobDesign and writes
 * pitches, radii, the correction and the flank angles back into the same record. WithToothProfile
 * runs the two steps in the order they need. The tests compare the figures as text, then as exact
 * doubles, then step the lead angle across the bounds of the correction, and last check that a
 * failed calculation leaves earlier results in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "support/HobInputs.h"
#include "design/ToothProfile.h"
#include "numbertext/NumberWriting.h"

using design::CalculateToothProfile;
using design::HobDesign;
using numtext::GeneralFormat;

namespace {

// The main dimensions must come first, since the profile is calculated from fields of the record
// and takes no input of its own.
HobDesign WithToothProfile(const HobInput& input) {
    HobDesign d = WithMainDimensions(input);
    CalculateToothProfile(d);
    return d;
}

double Degrees(double radians) {
    return radians * 180 / 3.14159265358979323846;
}

// The strings are compared with the output of GeneralFormat, which uses a decimal comma; the
// numbers are compared as doubles.
struct ProfileFigures {
    std::string pn0, ra0, rf0, px0;
    double correction;
    double alphaX0Degrees;  // to 9 significant digits
    std::string alphaR0, alphaL0;
    // The minutes are rounded to whole ones: 20,4731 degrees leave 0.4731 * 60 = 28.39, so 28, and
    // 20,0113 leave 0.68, so 1.
    double rightDegrees, rightMinutes, leftDegrees, leftMinutes;
};

struct ProfileCase {
    const char* name;
    HobInput input;
    ProfileFigures expected;
};

void PrintTo(const ProfileCase& c, std::ostream* os) {
    *os << c.name;
}

class ToothProfileOfDesign : public testing::TestWithParam<ProfileCase> {};

TEST_P(ToothProfileOfDesign, GivesEveryFigure) {
    const ProfileFigures& e = GetParam().expected;
    const HobDesign d = WithToothProfile(GetParam().input);
    EXPECT_EQ(GeneralFormat(d.Pn0), e.pn0);
    EXPECT_EQ(GeneralFormat(d.Ra0), e.ra0);
    EXPECT_EQ(GeneralFormat(d.Rf0), e.rf0);
    EXPECT_EQ(GeneralFormat(d.Px0), e.px0);
    // Exact equality works because the expected value is written as the same quotient, 1.0 / 60
    // and the like, and so is the same double.
    EXPECT_EQ(d.ProfileCorrection, e.correction);
    // The record holds this angle in radians. The tolerance is half a unit of the seventh decimal,
    // the last one given in the table.
    EXPECT_NEAR(Degrees(d.AlphaX0), e.alphaX0Degrees, 5e-8);
    EXPECT_EQ(GeneralFormat(d.AlphaR0), e.alphaR0);
    EXPECT_EQ(GeneralFormat(d.AlphaL0), e.alphaL0);
    EXPECT_EQ(d.AlphaR0Deg, e.rightDegrees);
    EXPECT_EQ(d.AlphaR0Min, e.rightMinutes);
    EXPECT_EQ(d.AlphaL0Deg, e.leftDegrees);
    EXPECT_EQ(d.AlphaL0Min, e.leftMinutes);
}

// A right-hand hob gives the right flank the larger angle; a left-hand one the left flank.
INSTANTIATE_TEST_SUITE_P(
    Designs, ToothProfileOfDesign,
    testing::Values(
        ProfileCase{"Module1RightHand",
                    {1, 1, 17, 1, 10, Ground, RightHand},
                    {"3,14159265358979", "0,38", "0,3", "3,14181932148431", 1.0 / 60, 20.0179962,
                     "20,0328086197848", "20,0032047618169", 20, 2, 20, 0}},
        ProfileCase{"Module1LeftHand",
                    {1, 1, 17, 1, 10, Ground, LeftHand},
                    {"3,14159265358979", "0,38", "0,3", "3,14181932148431", 1.0 / 60, 20.0179962,
                     "20,0032047618169", "20,0328086197848", 20, 0, 20, 2}},
        ProfileCase{"Module25Assembled",
                    {3, 25, 150, 0.8, 12, Ground, RightHand},
                    {"78,5398163397448", "9,5", "7,5", "79,1335665313153", 6.0 / 60, 20.2396644,
                     "20,4731038776539", "20,0112724344341", 20, 28, 20, 1}},
        ProfileCase{"Module10Precision",
                    {1, 10, 30, 1, 11, Unground, RightHand},
                    {"31,4159265358979", "3,8", "3", "31,4713929944054", 1.5 / 60, 20.0575388,
                     "20,1487001231824", "19,9671652078701", 20, 9, 19, 58}}),
    [](const testing::TestParamInfo<ProfileCase>& info) { return std::string(info.param.name); });

// Two tests share these designs. The precision test pairs them with its expected rows by index, so
// the order matters; the hand test overrides the hand given here.
const HobInput PrecisionDesigns[] = {
    {3, 16.94, 26, 1, 12, Ground, LeftHand},
    {3, 15.21, 105, 0.8, 11, Unground, RightHand},
    {1, 6.2, 79, 0.8, 10, Ground, LeftHand},
};

// The hand only changes the sign of the flank term, so the flanks trade places exactly.
TEST(ToothProfileHand, SwapsTheFlanks) {
    // The input is taken by copy, since the loop changes its hand and the table must keep the
    // original for the other test.
    for (HobInput input : PrecisionDesigns) {
        SCOPED_TRACE(input.module);
        input.hand = RightHand;
        const HobDesign right = WithToothProfile(input);
        input.hand = LeftHand;
        const HobDesign left = WithToothProfile(input);
        // Exact equality, not nearness: both hands must go through the same arithmetic, with
        // nothing but the sign differing.
        EXPECT_EQ(left.AlphaR0, right.AlphaL0);
        EXPECT_EQ(left.AlphaL0, right.AlphaR0);
        EXPECT_EQ(left.AlphaR0Min, right.AlphaL0Min);
        EXPECT_EQ(left.AlphaL0Min, right.AlphaR0Min);
        EXPECT_EQ(left.AlphaX0, right.AlphaX0);
    }
}

// Designs whose figures differ in the last bit when the steps run in double, with pi as
// a double, or (the second one) when the axial angle is taken as arctan(tan / cos)
// instead of through the reciprocal of the tangent.
TEST(ToothProfilePrecision, StoresTheExtendedResultRoundedOnce) {
    // The literals carry enough digits to name one double each, so 6.437200000000001 is not the
    // same as 6.4372. The first two angles are in radians and the flank angles in degrees:
    // 0.35052029 in the first row is 20.0833 degrees, which is 20 plus a correction of 5/60.
    const struct {
        double pn0, ra0, rf0, px0, alphaN0, alphaX0, alphaR0, alphaL0;
    } expected[] = {
        {53.218579551811104, 6.437200000000001, 5.082000000000001, 53.53427667764009,
         0.35052029144219454, 0.3524320884052153, 19.988910460958703, 20.400858166408906},
        {47.783624261100755, 5.779800000000001, 4.563000000000001, 47.94477357609684,
         0.34979307092053025, 0.35087841237829903, 20.234248846495852, 19.975057087830894},
        {19.477874452256717, 2.356, 1.86, 19.49106344400644, 0.34935673860753164,
         0.3495744965520418, 19.981614285076734, 20.076889567103308},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(PrecisionDesigns[i].module);
        const HobDesign d = WithToothProfile(PrecisionDesigns[i]);
        // EXPECT_EQ is needed here, as EXPECT_DOUBLE_EQ accepts a difference of up to four units
        // in the last place and would hide what this test looks for.
        EXPECT_EQ(d.Pn0, expected[i].pn0);
        EXPECT_EQ(d.Ra0, expected[i].ra0);
        EXPECT_EQ(d.Rf0, expected[i].rf0);
        EXPECT_EQ(d.Px0, expected[i].px0);
        EXPECT_EQ(d.AlphaN0, expected[i].alphaN0);
        EXPECT_EQ(d.AlphaX0, expected[i].alphaX0);
        EXPECT_EQ(d.AlphaR0, expected[i].alphaR0);
        EXPECT_EQ(d.AlphaL0, expected[i].alphaL0);
    }
}

// A lead angle on a bound takes the smaller correction; the next double up the larger.
TEST(ToothProfileCorrection, FollowsTheLeadAngle) {
    // Gives nextafter its direction: the result is the smallest double above the bound.
    const double above = std::numeric_limits<double>::infinity();
    const struct {
        double gammaM0;
        double correction;
    } cases[] = {
        {0.6, 1.0 / 60},
        {3, 1.0 / 60},
        {std::nextafter(3.0, above), 1.5 / 60},
        {4, 1.5 / 60},
        {std::nextafter(4.0, above), 2.0 / 60},
        {4.5, 2.0 / 60},
        {std::nextafter(4.5, above), 2.5 / 60},
        {5, 2.5 / 60},
        {std::nextafter(5.0, above), 3.5 / 60},
        {5.5, 3.5 / 60},
        {std::nextafter(5.5, above), 4.0 / 60},
        {6, 4.0 / 60},
        {std::nextafter(6.0, above), 5.0 / 60},
        {6.5, 5.0 / 60},
        {std::nextafter(6.5, above), 0.1},
        {8.6, 0.1},
    };
    // One record serves all the cases. The calculation takes the lead angle from the record, so
    // overwriting GammaM0 is enough to choose the correction, and nothing of the previous case may
    // influence the next.
    HobDesign d = WithMainDimensions({1, 1, 17, 1, 10, Ground, RightHand});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "lead angle " << c.gammaM0);
        d.GammaM0 = c.gammaM0;
        CalculateToothProfile(d);
        EXPECT_EQ(d.ProfileCorrection, c.correction);
    }
}

}  // namespace

// A window behind the input window recomputes the profile from a module the checks refused
// after storing it; a pitch of no finite value is an error, not "INF" on the sheet.
TEST(ToothProfileOfRefusedInput, AResultOfNoFiniteValueIsAnError) {
    HobDesign d = WithToothProfile({1, 1, 17, 1, 10, Ground});
    // A copy of the good results, to show that the failed call stored none of its own.
    const HobDesign before = d;
    // The module itself is still finite, but times pi it is about 3.14e308, beyond the largest
    // double of about 1.8e308.
    d.Module = 1e308;
    try {
        CalculateToothProfile(d);
        // Reached only when nothing was thrown; without it a silent success would pass the test.
        ADD_FAILURE() << "no error";
    } catch (const std::domain_error& error) {
        EXPECT_STREQ(error.what(), "Invalid floating point operation");
    }
    // The old figures must survive the error, so the results have to be checked before they are
    // stored.
    EXPECT_EQ(d.Pn0, before.Pn0);
    EXPECT_EQ(d.Px0, before.Px0);
    EXPECT_EQ(d.AlphaR0, before.AlphaR0);
}
