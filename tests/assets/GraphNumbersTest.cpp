// The tooth numbers under the graphs and bar charts of the tolerance window, as its 1x
// pictures show them.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "LabelInk.h"

namespace {

// Each graph with its numbers 1..count.
const char* const Graphs[] = {"Image7", "Image9", "Image16", "Image18", "Image20", "Image22",
                              "Image24"};

std::vector<QRect> numberPixels(const LabelledRender& render) {
    std::vector<QRect> numbers;
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    for (const DrawnLabel& label : render.labels) {
        if (number.match(label.markup).hasMatch()) numbers.push_back(letterPixels(render, label));
    }
    return numbers;
}

TEST(GraphNumbers, StandOnOneBaselineWithAWordGapBetweenNeighbours) {
    for (const char* name : Graphs) {
        SCOPED_TRACE(name);
        const LabelledRender render =
            renderWithLabels(drawings::registeredDrawing(QStringLiteral("tolerance/") + name));
        const std::vector<QRect> numbers = numberPixels(render);
        ASSERT_GE(numbers.size(), 3u);
        for (std::size_t i = 1; i < numbers.size(); ++i) {
            SCOPED_TRACE(i + 1);
            // Digits without descenders: one bottom row for all, and the tops of the figures
            // one row too (all are as tall as a 1).
            EXPECT_EQ(numbers[i].bottom(), numbers[0].bottom());
            EXPECT_EQ(numbers[i].top(), numbers[0].top());
            // Within a number the digits stand a pixel apart; between numbers three at least.
            EXPECT_GE(numbers[i].left() - numbers[i - 1].right() - 1, 3);
        }
    }
}

}  // namespace
