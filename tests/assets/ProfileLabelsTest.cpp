// The labels of the tooth profile drawings at the window's size stand clear of the lines
// they name: the flank angles beside their extension lines.
#include <gtest/gtest.h>

#include "LabelInk.h"

namespace {

struct ClearLabel {
    const char* drawing;
    const char* markup;
    int occurrence;  // which of the labels of that markup, counted from the left
};

// The labels that stood a pixel or two from their lines; three white pixels at least
// between their letters and any line.
const ClearLabel Labels[] = {
    {"profile-normal", "20°", 0},
    {"profile-normal", "20°", 1},
    {"profile-axial", "α_{xLo}", 0},
    {"profile-axial", "α_{xRo}", 0},
};

TEST(ProfileLabels, TheFlankAnglesStandClearOfTheirLinesAt1x) {
    for (const ClearLabel& expected : Labels) {
        SCOPED_TRACE(std::string(expected.drawing) + " " + expected.markup);
        const LabelledRender render =
            renderWithLabels(drawings::registeredDrawing(QString::fromLatin1(expected.drawing)));
        std::vector<DrawnLabel> found;
        for (const DrawnLabel& label : render.labels) {
            if (label.markup == QString::fromUtf8(expected.markup)) found.push_back(label);
        }
        std::sort(found.begin(), found.end(), [](const DrawnLabel& a, const DrawnLabel& b) {
            return a.ink.left() < b.ink.left();
        });
        ASSERT_GT(found.size(), static_cast<std::size_t>(expected.occurrence));
        EXPECT_GE(clearanceToLines(render, found[expected.occurrence]), 3);
    }
}

}  // namespace
