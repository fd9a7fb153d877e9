// The wheel's drawings at their own size and at twice it: every circle named and every
// profile's deviations given, no label outside the drawing or over another, the same lines
// at twice the pixels.
#include <gtest/gtest.h>

#include "../assets/LabelInk.h"
#include "drawings/WheelDrawings.h"
#include "numbertext/NumberWriting.h"
#include "support/ProfiledDesign.h"
#include "support/QStringPrinting.h"

namespace {

// Draws the generated wheel in two ways, its tooth spaces and its profile chart, and checks the
// labels and the pixels for a small, a middling and a large module. Each test generates the wheel,
// builds a drawing, renders it with its labels recorded, and compares their markup with the values
// of the generation. The same two helpers then check that the labels keep clear of each other and
// of the edges, and that a render at twice the scale carries the same ink.
const HobInput Designs[] = {
    {1, 1, 17, 1, 10, Ground, RightHand, "m1_z17"},
    {2, 4, 40, 1, 12, Ground, RightHand, "m4_z40"},
    {3, 25, 150, 0.8, 12, Ground, RightHand, "m25_z150"},
};

// Works on the rectangles of the ink. A label may touch the edge of the drawing or of another
// label, as Qt counts neither as crossing, but one whose rectangle has no width or height fails,
// since QRectF never reports such a rectangle as contained.
void expectLabelsApartAndInside(const LabelledRender& render, QSize size) {
    const QRectF inside(0, 0, size.width(), size.height());
    for (std::size_t i = 0; i < render.labels.size(); ++i) {
        EXPECT_TRUE(inside.contains(render.labels[i].ink)) << render.labels[i].markup.toStdString();
        // Starting after i takes each pair once and never sets a label against itself: five labels
        // make ten pairs.
        for (std::size_t j = i + 1; j < render.labels.size(); ++j)
            EXPECT_FALSE(render.labels[i].ink.intersects(render.labels[j].ink))
                << render.labels[i].markup.toStdString() << " / "
                << render.labels[j].markup.toStdString();
    }
}

QStringList markups(const LabelledRender& render) {
    QStringList all;
    for (const DrawnLabel& l : render.labels) all << l.markup;
    return all;
}

// A 2x render shows what the 1x one does, with twice the pixels: the same ink, scaled.
void expectSharpAtTwice(const drawings::Drawing& drawing) {
    const QImage one = drawings::renderDrawing(drawing, 1);
    const QImage two = drawings::renderDrawing(drawing, 2);
    EXPECT_EQ(two.size(), 2 * one.size());
    EXPECT_DOUBLE_EQ(two.devicePixelRatio(), 2.0);
    int agree = 0, inked = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            // Only pixels darker than middle grey count as ink, which leaves out the pale edges of
            // smoothed lines.
            if (qGray(one.pixel(x, y)) >= 128) continue;
            ++inked;
            bool near = false;
            // One pixel at the first scale covers a block of four at the second: (10, 7) becomes
            // columns 20 and 21 of rows 14 and 15. A single mark in the block is enough, and the
            // limit of 200 is looser than the 128 above, because a thin line may fall differently
            // on the finer grid.
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    near = near || qGray(two.pixel(2 * x + dx, 2 * y + dy)) < 200;
            agree += near;
        }
    // Asks for enough ink to make the share below meaningful.
    EXPECT_GT(inked, 500);
    // A few pixels may differ through smoothing: of 1000 inked ones, at least 951 have to agree.
    EXPECT_GT(agree, 0.95 * inked);
}

TEST(WheelDrawings, SpacesNameEveryCircleWithItsDiameter) {
    for (const HobInput& input : Designs) {
        SCOPED_TRACE(input.name);
        const design::HobDesign d = WithProfile(input);
        const generation::WheelResult thread = GenerateWheel(d, generation::Model::Thread);
        ASSERT_TRUE(thread.made()) << thread.problem;
        const drawings::Drawing drawing = drawings::wheelSpacesDrawing(d, thread);
        const LabelledRender render = renderWithLabels(drawing);
        const QStringList names = markups(render);
        // Together with one match for each of the five names below, this leaves no room for an
        // unnamed or repeated label.
        ASSERT_EQ(names.size(), 5);
        // The filter finds a text anywhere in a label, so the space at the end matters: "⌀d "
        // doesn't match "⌀d_{a} ", whose d is followed by an underscore.
        for (const char* circle : {"⌀d_{a} ", "⌀d ", "⌀d_{Nf} ", "⌀d_{b} ", "⌀d_{f} "})
            EXPECT_EQ(names.filter(QString::fromUtf8(circle)).size(), 1) << circle;
        // The root diameter is the one the generation produced, formatted as a whole label, so the
        // drawing can't pass with a value of its own.
        EXPECT_TRUE(names.contains("⌀d_{f} " + QString::fromStdString(numtext::SheetNumberFormat(
                                                   thread.RootDiameter, 3))));
        expectLabelsApartAndInside(render, drawing.size);
        expectSharpAtTwice(drawing);
    }
}

TEST(WheelDrawings, ChartGivesEachFlanksDeviations) {
    for (const HobInput& input : Designs) {
        SCOPED_TRACE(input.name);
        const design::HobDesign d = WithProfile(input);
        const generation::WheelResult flat = GenerateWheel(d, generation::Model::Flat);
        const generation::WheelResult thread = GenerateWheel(d, generation::Model::Thread);
        // The chart takes both models' results, so both have to be made before it is drawn.
        ASSERT_TRUE(flat.made() && thread.made());
        const drawings::Drawing drawing = drawings::profileChartDrawing(flat, thread);
        const LabelledRender render = renderWithLabels(drawing);
        const QStringList names = markups(render);
        for (const generation::FlankProfile* p : {&thread.right, &thread.left}) {
            const QString total = QString::fromStdString(numtext::SheetNumberFormat(p->total, 2));
            // The filter accepts a label with more text after the total, unlike the headings
            // below, which have to match as whole labels.
            EXPECT_FALSE(names.filter("F_{α} " + total).isEmpty()) << total.toStdString();
        }
        EXPECT_TRUE(names.contains(QStringLiteral("Правый профиль")));
        EXPECT_TRUE(names.contains(QStringLiteral("Левый профиль")));
        expectLabelsApartAndInside(render, drawing.size);
        expectSharpAtTwice(drawing);
    }
}

}  // namespace
