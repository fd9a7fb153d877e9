#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "support/HobInputs.h"
#include "design/MainDimensions.h"
#include "numbertext/NumberWriting.h"

using design::CalculateMainDimensions;
using design::HobDesign;
using numtext::GeneralFormat;

namespace {

// Reals as the sheet shows them before cutting: 15 significant digits, decimal comma.
struct MainFigures {
    int z0;
    double k;
    std::string da0, ha0, h0, dm0, gammaM0;
    double gammaDegrees, gammaMinutes, pz0;
    std::string sn0;
    int lr, lb, l;
    std::string hk;
    int d0, d1;
};

struct DesignCase {
    const char* name;
    HobInput input;
    MainFigures expected;
};

void PrintTo(const DesignCase& c, std::ostream* os) {
    *os << c.name;
}

class MainDimensionsOfDesign : public testing::TestWithParam<DesignCase> {};

TEST_P(MainDimensionsOfDesign, GivesEveryFigure) {
    const MainFigures& e = GetParam().expected;
    const HobDesign d = WithMainDimensions(GetParam().input);
    EXPECT_EQ(d.Z0, e.z0);
    EXPECT_EQ(d.K, e.k);
    EXPECT_EQ(GeneralFormat(d.Da0), e.da0);
    EXPECT_EQ(GeneralFormat(d.Ha0), e.ha0);
    EXPECT_EQ(d.Hf0, d.Ha0);
    EXPECT_EQ(GeneralFormat(d.H0), e.h0);
    EXPECT_EQ(GeneralFormat(d.Dm0), e.dm0);
    EXPECT_EQ(GeneralFormat(d.GammaM0), e.gammaM0);
    EXPECT_EQ(d.GammaM0Deg, e.gammaDegrees);
    EXPECT_EQ(d.GammaM0Min, e.gammaMinutes);
    EXPECT_EQ(d.Pz0, e.pz0);
    EXPECT_EQ(GeneralFormat(d.Sn0), e.sn0);
    EXPECT_EQ(d.Lr, e.lr);
    EXPECT_EQ(d.Lb, e.lb);
    EXPECT_EQ(d.L, e.l);
    EXPECT_EQ(GeneralFormat(d.Hk), e.hk);
    EXPECT_EQ(d.D0, e.d0);
    EXPECT_EQ(d.D1, e.d1);
}

// The third design's lead angle leaves 59.85 minutes: 60 minutes, the degrees stay 0.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Designs, MainDimensionsOfDesign,
    testing::Values(
    DesignCase{.name = "Module1Precision",
               .input = {.hobType = 1, .module = 1, .zk = 17, .heightFactor = 1, .reliefAngle = 10, .grindCode = Ground},
               .expected = {.z0 = 16, .k = 3, .da0 = "86,6508033848983", .ha0 = "1,25", .h0 = "2,5",
                            .dm0 = "83,2508033848983", .gammaM0 = "0,688247501517656", .gammaDegrees = 0,
                            .gammaMinutes = 41, .pz0 = 21772, .sn0 = "1,6707963267949",
                            .lr = 14, .lb = 4, .l = 22, .hk = "7,1", .d0 = 28, .d1 = 71}},
    DesignCase{.name = "Module1_5Solid",
               .input = {.hobType = 2, .module = 1.5, .zk = 17, .heightFactor = 1, .reliefAngle = 10, .grindCode = Ground},
               .expected = {.z0 = 12, .k = 3, .da0 = "64,9881025386737", .ha0 = "1,875", .h0 = "3,75",
                            .dm0 = "60,3381025386737", .gammaM0 = "1,42451486760493", .gammaDegrees = 1,
                            .gammaMinutes = 25, .pz0 = 7623, .sn0 = "2,45619449019234",
                            .lr = 20, .lb = 4, .l = 28, .hk = "8,35", .d0 = 21, .d1 = 47}},
    DesignCase{.name = "SixtyMinutes",
               .input = {.hobType = 2, .module = 1, .zk = 17, .heightFactor = 0.8, .reliefAngle = 9, .grindCode = Ground},
               .expected = {.z0 = 12, .k = 2.5, .da0 = "60,2918857808685", .ha0 = "1,05", .h0 = "2,1",
                            .dm0 = "57,4418857808685", .gammaM0 = "0,997506840732505", .gammaDegrees = 0,
                            .gammaMinutes = 60, .pz0 = 10365, .sn0 = "1,6707963267949",
                            .lr = 13, .lb = 4, .l = 21, .hk = "6,1", .d0 = 19, .d1 = 47}},
    DesignCase{.name = "Module4Unground",
               .input = {.hobType = 2, .module = 4, .zk = 40, .heightFactor = 1, .reliefAngle = 9, .grindCode = Unground},
               .expected = {.z0 = 10, .k = 4.5, .da0 = "90,4378286713027", .ha0 = "5", .h0 = "10",
                            .dm0 = "79,0878286713027", .gammaM0 = "2,89906731518322", .gammaDegrees = 2,
                            .gammaMinutes = 54, .pz0 = 4908, .sn0 = "6,44318530717959",
                            .lr = 75, .lb = 4, .l = 83, .hk = "15,5", .d0 = 29, .d1 = 58}},
    DesignCase{.name = "Module25Assembled",
               .input = {.hobType = 3, .module = 25, .zk = 150, .heightFactor = 0.8, .reliefAngle = 12, .grindCode = Ground},
               .expected = {.z0 = 8, .k = 22, .da0 = "263,565328344546", .ha0 = "26,25", .h0 = "52,5",
                            .dm0 = "204,465328344546", .gammaM0 = "7,02313576260193", .gammaDegrees = 7,
                            .gammaMinutes = 1, .pz0 = 5227, .sn0 = "39,7299081698724",
                            .lr = 744, .lb = 6, .l = 756, .hk = "79,9", .d0 = 84, .d1 = 102}},
    DesignCase{.name = "Module10PrecisionUnground",
               .input = {.hobType = 1, .module = 10, .zk = 30, .heightFactor = 1, .reliefAngle = 11, .grindCode = Unground},
               .expected = {.z0 = 12, .k = 10, .da0 = "196,507488394785", .ha0 = "12,5", .h0 = "25",
                            .dm0 = "168,507488394785", .gammaM0 = "3,40219084275628", .gammaDegrees = 3,
                            .gammaMinutes = 24, .pz0 = 8910, .sn0 = "15,967963267949",
                            .lr = 167, .lb = 5, .l = 177, .hk = "36", .d0 = 63, .d1 = 123}}),
    [](const testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });
// clang-format on

// Designs whose figures differ in the last bit when the steps run in double, with pi as
// a double, or (the last three) with 0.3 or 1.4 as doubles: the stored values must be the
// extended-precision ones, rounded once.
struct ExactCase {
    HobInput input;
    double da0, dm0, gammaM0, sn0, hk;
};

TEST(MainDimensionsPrecision, StoresTheExtendedResultRoundedOnce) {
    // clang-format off
    const ExactCase cases[] = {
        {.input = {3, 16.94, 26, 1, 12, Ground},
         .da0 = 203.6641173571493, .dm0 = 156.21411735714932, .gammaM0 = 6.225448274701324,
         .sn0 = 26.94928977590555, .hk = 63.75},
        {.input = {3, 15.21, 105, 0.8, 11, Unground},
         .da0 = 222.7084868474227, .dm0 = 185.6674868474227, .gammaM0 = 4.698972950766221,
         .sn0 = 24.231812130550377, .hk = 49.941},
        {.input = {1, 6.2, 79, 0.8, 10, Ground},
         .da0 = 184.1329571929089, .dm0 = 168.5629571929089, .gammaM0 = 2.1079007261864597,
         .sn0 = 9.93893722612836, .hk = 24.220000000000002},
        {.input = {1, 2.878, 40, 1, 10, Ground},
         .da0 = 126.36575493631001, .dm0 = 117.67075493631, .gammaM0 = 1.4014841507467535,
         .sn0 = 4.660751828515712, .hk = 14.195},
        {.input = {1, 1.876, 40, 1, 9, Ground},
         .da0 = 112.54485345762114, .dm0 = 106.65485345762114, .gammaM0 = 1.007853109268219,
         .sn0 = 3.0468139090672257, .hk = 10.49},
        {.input = {1, 1.09, 40, 0.8, 9, Ground},
         .da0 = 96.46701724938956, .dm0 = 93.27801724938955, .gammaM0 = 0.6695449037142865,
         .sn0 = 1.8121679962064374, .hk = 6.889},
    };
    // clang-format on
    for (const ExactCase& c : cases) {
        SCOPED_TRACE(c.input.module);
        const HobDesign d = WithMainDimensions(c.input);
        EXPECT_EQ(d.Da0, c.da0);
        EXPECT_EQ(d.Dm0, c.dm0);
        EXPECT_EQ(d.GammaM0, c.gammaM0);
        EXPECT_EQ(d.Sn0, c.sn0);
        EXPECT_EQ(d.Hk, c.hk);
    }
}

// The tables by module: a bound belongs to the lower row, except where a row includes its
// lower bound (the first rows, the last relief row of the assembled hob, the collar table).
struct TableCase {
    int hobType;
    double module;
    int z0;
    double k;
    int lb;
};

TEST(MainDimensionsTables, PickTheRowOfTheModule) {
    const TableCase cases[] = {
        {1, 1, 16, 3.0, 4},     {1, 1.875, 16, 3.0, 4},  {1, 1.876, 14, 4.0, 4},
        {1, 5.75, 14, 6.5, 4},  {1, 5.76, 12, 8.5, 4},   {1, 10, 12, 10.0, 5},
        {2, 1, 12, 2.5, 4},     {2, 1.4375, 12, 2.5, 4}, {2, 1.4376, 12, 3.0, 4},
        {2, 2.875, 12, 3.0, 4}, {2, 2.876, 10, 4.0, 4},  {2, 6.999, 9, 6.5, 4},
        {2, 7, 9, 6.5, 5},      {2, 12.999, 9, 9.5, 5},  {2, 13, 9, 9.5, 6},
        {2, 15, 9, 10.5, 6},    {2, 15.001, 8, 13.5, 6}, {2, 20, 8, 16.0, 6},
        {3, 8, 9, 12.0, 5},     {3, 23.4, 8, 21.0, 6},   {3, 23.5, 8, 22.0, 6},
        {3, 25, 8, 22.0, 6},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.hobType << ", module " << c.module);
        const HobDesign d = WithMainDimensions({c.hobType, c.module, 40, 1, 10, Ground});
        EXPECT_EQ(d.Z0, c.z0);
        EXPECT_EQ(d.K, c.k);
        EXPECT_EQ(d.Lb, c.lb);
        EXPECT_EQ(d.L, d.Lr + 2 * c.lb);
    }
}

TEST(MainDimensionsTables, AddTheThicknessAllowanceOfTheModule) {
    const struct {
        double module;
        const char* sn0;
    } cases[] = {
        {1, "1,6707963267949"},       // 0.10
        {2.125, "3,43794219443916"},  // 0.10: the bound belongs to the lower row
        {2.126, "3,47951299076595"},  // 0.14
        {25, "39,7299081698724"},     // 0.46
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        EXPECT_EQ(GeneralFormat(WithMainDimensions({2, c.module, 40, 1, 10, Ground}).Sn0), c.sn0);
    }
}

// Where no row or case matches, Z0, K, Lb and Hk keep what the previous design left.
struct KeptCase {
    const char* what;
    HobInput previous;
    HobInput current;
    int z0;
    double k;
    int lb;
    double hk;
    int d1;
};

TEST(MainDimensionsKeptValues, NoMatchingRowKeepsThePreviousValue) {
    const HobInput module1Precision{1, 1, 17, 1, 10, Ground};  // Z0 16, K 3, Lb 4, Hk 7.1
    const HobInput module8Assembled{3, 8, 40, 1, 10, Ground};  // Z0 9, K 12, Lb 5, Hk 35.4
    // clang-format off
    const KeptCase cases[] = {
        {.what = "no type chosen", .previous = module1Precision, .current = {0, 5, 40, 1, 10, Ground},
         .z0 = 16, .k = 3.0, .lb = 4, .hk = 17.1, .d1 = 51},
        {.what = "precision hob above 10", .previous = module1Precision, .current = {1, 10.5, 40, 1, 10, Ground},
         .z0 = 16, .k = 3.0, .lb = 5, .hk = 30.85, .d1 = 23},
        // The flute rows of types 2 and 3 span 1 to 25, so only K is kept.
        {.what = "solid hob above 20", .previous = module8Assembled, .current = {2, 20.5, 40, 1, 10, Ground},
         .z0 = 8, .k = 12.0, .lb = 6, .hk = 66.65, .d1 = 39},
        {.what = "assembled hob below 8", .previous = module1Precision, .current = {3, 7.5, 40, 1, 10, Ground},
         .z0 = 9, .k = 3.0, .lb = 5, .hk = 23.35, .d1 = 1},
        {.what = "module above the collar rows", .previous = module8Assembled, .current = {0, 25.5, 40, 1, 10, Ground},
         .z0 = 9, .k = 12.0, .lb = 5, .hk = 79.15, .d1 = 35},
        {.what = "neither ground nor unground", .previous = module1Precision, .current = {2, 1.5, 17, 1, 10, 0},
         .z0 = 12, .k = 3.0, .lb = 4, .hk = 7.1, .d1 = 49},
    };
    // clang-format on
    for (const KeptCase& c : cases) {
        SCOPED_TRACE(c.what);
        HobDesign d = WithMainDimensions(c.previous);
        Enter(c.current, d);
        CalculateMainDimensions(d);
        EXPECT_EQ(d.Z0, c.z0);
        EXPECT_EQ(d.K, c.k);
        EXPECT_EQ(d.Lb, c.lb);
        EXPECT_EQ(GeneralFormat(d.Hk), GeneralFormat(c.hk));
        EXPECT_EQ(d.D1, c.d1);
    }
}

// Before any design Z0 and K are 0: Da0 is 0 and the later steps go negative without
// failing. D1 = -2 H0 - 3.5 lands on halves, which go to the even neighbour, and the
// negative lead angle is cut toward zero.
TEST(MainDimensionsWithoutType, StartsFromZeroFlutesAndRelief) {
    const struct {
        double module;
        int d1;
    } cases[] = {
        {1, -8},     // -8.5
        {1.2, -10},  // -9.5
        {1.4, -10},  // -10.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        const HobDesign d = WithMainDimensions({0, c.module, 17, 1, 10, Ground});
        EXPECT_EQ(d.Z0, 0);
        EXPECT_EQ(d.K, 0.0);
        EXPECT_EQ(d.Da0, 0.0);
        EXPECT_EQ(d.Dm0, -2 * d.Ha0);
        EXPECT_EQ(GeneralFormat(d.GammaM0), "-23,5781784782018");  // arcsin(-0.4)
        EXPECT_EQ(d.GammaM0Deg, -23.0);
        EXPECT_EQ(d.GammaM0Min, -35.0);
        EXPECT_EQ(d.D0, 0);
        EXPECT_EQ(d.D1, c.d1);
    }
}

}  // namespace

// A step window recomputing from input the checks refused (the number of teeth 1 is
// stored before its range test) reaches a working length with no real root.
TEST(MainDimensionsOfRefusedInput, ReportTheInvalidOperationInsteadOfAGarbageLength) {
    design::HobDesign design;
    Enter({1, 5.5, 1, 1.0, 10, Ground}, design);
    design.Lr = 33;
    try {
        design::CalculateMainDimensions(design);
        FAIL() << "no error";
    } catch (const std::domain_error& error) {
        EXPECT_STREQ(error.what(), "Invalid floating point operation");
    }
    EXPECT_EQ(design.Z0, 14);  // written before the length
    EXPECT_EQ(design.Lr, 33);
}

// What a refused input leaves stored (a module or a number of teeth the input checks
// refused after storing it) can give a result with no value in its type. Each is an error
// before that result is stored: the results written before stay, the failing one and those
// after it keep what the record held, so a window shows no garbage.
TEST(MainDimensionsOfRefusedInput, ResultsWithNoValueInTheirTypeAreErrors) {
    using Record = design::HobDesign;
    const struct {
        const char* name;
        double module;
        int zk;
        const char* message;
        std::function<bool(const Record& now, const Record& before)> kept;
    } cases[] = {
        {"overall length past the 32-bit range", 20723.36037, INT_MAX, "Integer overflow",
         [](const Record& d, const Record& b) {
             return d.Lr == 2147483640 && d.L == b.L && d.Hk == b.Hk && d.D0 == b.D0;
         }},
        {"working length past the 32-bit range", 1e6, INT_MAX, "Invalid floating point operation",
         [](const Record& d, const Record& b) { return d.Lr == b.Lr && d.L == b.L; }},
        {"lead angle of no real arcsine (module 26, 16 teeth)", 26, 16,
         "Invalid floating point operation",
         [](const Record& d, const Record& b) {
             return d.Dm0 != b.Dm0 && d.GammaM0 == b.GammaM0 && d.GammaM0Deg == b.GammaM0Deg &&
                    d.Pz0 == b.Pz0;
         }},
        {"infinite flute lead (module 0)", 0, 17, "Invalid floating point operation",
         [](const Record& d, const Record& b) { return d.GammaM0 == 0 && d.Pz0 == b.Pz0; }},
        {"infinite tooth height (module 1E308)", 1e308, 17, "Invalid floating point operation",
         [](const Record& d, const Record& b) { return d.Ha0 == 1.25e308 && d.H0 == b.H0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HobDesign design = WithMainDimensions({1, 1, 17, 1, 10, Ground});
        const HobDesign before = design;
        design.Module = c.module;
        design.Zk = c.zk;
        try {
            CalculateMainDimensions(design);
            ADD_FAILURE() << "no error";
        } catch (const std::domain_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_TRUE(c.kept(design, before));
    }
}
