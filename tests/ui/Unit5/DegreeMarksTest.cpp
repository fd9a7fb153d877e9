// The degree marks of the main dimensions and tooth profile windows, looked at on the
// grabbed window as the user sees them.
#include <QImage>
#include <QLabel>
#include <vector>

#include "../Unit4/MainDimensionsFixture.h"
#include "ToothProfileFixture.h"

namespace {

bool inked(QRgb pixel) {
    return qGray(pixel) < 170;
}

// The box of the pixels a label puts on the window: those that change when it is hidden.
QRect inkOf(QWidget& window, QLabel& label) {
    const QImage with = window.grab().toImage();
    label.hide();
    const QImage without = window.grab().toImage();
    label.show();
    QRect box;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (std::abs(qGray(with.pixel(x, y)) - qGray(without.pixel(x, y))) > 40) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The runs of inked columns a label shows on the window, left to right; columns closer
// than `gap` belong to one run, so the digits of a number make one run.
std::vector<QRect> inkRuns(QWidget& window, const QLabel& label, int gap = 4) {
    const QImage image = window.grab().toImage();
    const QRect area = label.geometry();
    std::vector<QRect> runs;
    for (int x = area.left(); x <= area.right(); ++x) {
        QRect column;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (inked(image.pixel(x, y))) column |= QRect(x, y, 1, 1);
        }
        if (column.isNull()) continue;
        if (!runs.empty() && x - runs.back().right() <= gap) {
            runs.back() |= column;
        } else {
            runs.push_back(column);
        }
    }
    return runs;
}

// The mark reads as a degree sign: large enough to see, in the gap between the degrees
// and the minutes of its angle, at the top of the digits.
void expectDegreeMark(QWidget& window, const char* markName, const char* angleName) {
    SCOPED_TRACE(markName);
    QLabel* mark = findControl<QLabel>(window, markName);
    QLabel* angle = findControl<QLabel>(window, angleName);
    ASSERT_TRUE(mark != nullptr && angle != nullptr);
    const QRect ink = inkOf(window, *mark);
    EXPECT_GE(ink.width(), 4);
    EXPECT_GE(ink.height(), 4);

    mark->hide();
    const std::vector<QRect> runs = inkRuns(window, *angle);
    mark->show();
    ASSERT_EQ(runs.size(), 2u) << "degrees and minutes of " << angle->text().toStdString();
    const QRect& degrees = runs[0];
    const QRect& minutes = runs[1];
    EXPECT_GT(ink.left(), degrees.right());
    EXPECT_LT(ink.right(), minutes.left());
    EXPECT_LE(std::abs(ink.top() - degrees.top()), 2);
    EXPECT_LT(ink.bottom(), degrees.center().y());
}

using MainDimensionsDegreeMark = MainDimensionsFixture;

TEST_F(MainDimensionsDegreeMark, StandsBetweenTheDegreesAndTheMinutesOfTheLeadAngle) {
    window.showWindow();
    ASSERT_EQ(shown("LGM0"), QStringLiteral("0   41'"));
    expectDegreeMark(window, "Label13", "LGM0");
}

using ToothProfileDegreeMarks = ToothProfileFixture;

TEST_F(ToothProfileDegreeMarks, StandBetweenTheDegreesAndTheMinutesOfBothFlankAngles) {
    window.showWindow();
    ASSERT_TRUE(shown("LUr").startsWith(QStringLiteral("20   ")));
    expectDegreeMark(window, "Label13", "LUr");
    expectDegreeMark(window, "Label14", "LUl");
}

}  // namespace
