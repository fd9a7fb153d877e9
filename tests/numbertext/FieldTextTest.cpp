/*
 * Checks the templates that turn a record's field, named by a member pointer, into text for a
 * medium.
 */
#include <gtest/gtest.h>

#include <string>

#include "numbertext/FieldText.h"

namespace {

struct Record {
    int whole = 16;
    double real = 86.6508033848983;
    double degrees = 2;
    double minutes = 5;
    std::string text = "Сталь 45";
};

using numtext::Medium;

TEST(FieldText, EachFormatOfAField) {
    const Record r;
    EXPECT_EQ(numtext::Whole<&Record::whole>(r, Medium::Screen), "16");
    EXPECT_EQ(numtext::General<&Record::real>(r, Medium::Screen), "86,6508033848983");
    // The extra parentheses keep the macro from splitting its arguments at the comma in the
    // template list.
    EXPECT_EQ((numtext::Places<&Record::real, 2>(r, Medium::Screen)), "86,65");
    EXPECT_EQ(numtext::Text<&Record::text>(r, Medium::Sheet), "Сталь 45");
}

// Only the angle differs between the screen and the sheet.
TEST(FieldText, AngleOnScreenAndOnTheSheet) {
    const Record r;
    // Fixing the type to FieldText<Record> also shows that an instantiation can be stored and
    // called later.
    const numtext::FieldText<Record> angle = numtext::Angle<&Record::degrees, &Record::minutes>;
    EXPECT_EQ(angle(r, Medium::Screen), "2   05'");
    EXPECT_EQ(angle(r, Medium::Sheet), "2°05'");
}

}  // namespace
