// The wheel's sheet: its heading, the two drawings side by side on the page, every row of
// the wheel's table with both models' values; a wheel that cannot be generated says why.
#include <gtest/gtest.h>

#include "wording/CoreWords.h"
#include "sheets/WheelRows.h"
#include "sheets/WheelSheet.h"
#include "support/ProfiledDesign.h"
#include "support/QStringPrinting.h"
#include "support/RecordingCanvas.h"

namespace {

const HobInput Design{2, 4, 40, 1, 12, Ground, RightHand, "m4_z40"};

// The printable width of an A4 page in printer pixels (1/120 inch), margins of a quarter
// inch off.
constexpr int PrintableWidth = 930;

TEST(WheelSheet, DrawingsSideBySideThenARowForEveryMeasurement) {
    const design::HobDesign d = WithProfile(Design);
    const GeneratedWheels wheels = generateWheels(d);
    ASSERT_TRUE(wheels.made());
    print::RecordingCanvas canvas;
    print::PrintCursor cursor;
    printWheelSheet(canvas, cursor, d, wheels);
    EXPECT_EQ(canvas.begun, 1);
    EXPECT_EQ(canvas.ended, 1);

    ASSERT_EQ(canvas.drawings.size(), 2u);
    const QRect spaces = canvas.drawings[0].target;
    const QRect chart = canvas.drawings[1].target;
    EXPECT_EQ(canvas.drawings[0].name, "wheel-spaces");
    EXPECT_EQ(canvas.drawings[1].name, "wheel-profile-chart");
    EXPECT_LT(spaces.right(), chart.left());
    EXPECT_LE(chart.right(), PrintableWidth);

    QStringList texts;
    for (const auto& t : canvas.texts) texts << t.text;
    EXPECT_EQ(texts.front(), QStringLiteral("Нарезаемое колесо"));
    // Under the drawings, one line each: the heads, then label, flat value, thread value.
    int row = -1;
    for (std::size_t i = 0; i < canvas.texts.size(); ++i)
        if (canvas.texts[i].text == WheelRows.front().label.text()) row = int(i);
    ASSERT_GT(row, 2);
    EXPECT_EQ(canvas.texts[row - 2].text, QStringLiteral("Рейка"));
    EXPECT_EQ(canvas.texts[row - 1].text, QStringLiteral("Виток фрезы"));
    ASSERT_EQ(canvas.texts.size(), row + 3 * WheelRows.size());
    for (std::size_t k = 0; k < WheelRows.size(); ++k) {
        const auto& label = canvas.texts[row + 3 * k];
        const auto& flat = canvas.texts[row + 3 * k + 1];
        const auto& thread = canvas.texts[row + 3 * k + 2];
        EXPECT_EQ(label.text, WheelRows[k].label.text());
        EXPECT_EQ(flat.text, QString::fromStdString(WheelRows[k].value(wheels.flat)));
        EXPECT_EQ(thread.text, QString::fromStdString(WheelRows[k].value(wheels.thread)));
        EXPECT_EQ(flat.y, label.y);
        EXPECT_EQ(thread.y, label.y);
        EXPECT_GT(label.y, spaces.bottom());
        EXPECT_LT(label.x, flat.x);
        EXPECT_LT(flat.x, thread.x);
    }
    // The rows as a gear engineer reads them: the 40-tooth wheel of module 4.
    EXPECT_EQ(canvas.texts[row + 1].text, QStringLiteral("150"));        // root diameter, flat
    EXPECT_EQ(canvas.texts[row + 3 * 8 + 1].text, QStringLiteral("5"));  // teeth spanned
}

TEST(WheelSheet, AWheelThatCannotBeGeneratedSaysWhyAndDrawsNothing) {
    const design::HobDesign none;
    const GeneratedWheels wheels = generateWheels(none);
    ASSERT_FALSE(wheels.made());
    print::RecordingCanvas canvas;
    print::PrintCursor cursor;
    printWheelSheet(canvas, cursor, none, wheels);
    EXPECT_TRUE(canvas.drawings.empty());
    ASSERT_EQ(canvas.texts.size(), 2u);
    EXPECT_EQ(canvas.texts[1].text, QString::fromStdString(wording::wheelProblemWords(wheels.unmade())));
    EXPECT_EQ(canvas.ended, 1);
}

}  // namespace
