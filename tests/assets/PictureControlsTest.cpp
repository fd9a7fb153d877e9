// The picture controls of the windows: each paints its drawing itself, at 1x as its
// reference render shows it.
#include <gtest/gtest.h>

#include <QPainter>

#include "ReferenceRenders.h"
#include "drawings/Rendering.h"
#include "ui/common/PictureControls.h"
#include "window/ActivationStack.h"
#include "window/ProgramWindow.h"

namespace {

// The reference renders are JPEGs: their ringing beside a sharp line stays below a tenth of
// this; a label or a line moved by a pixel goes far beyond it.
constexpr int Tolerance = 24;

class PictureControls : public ::testing::Test {
  protected:
    // The drawing as its control in a shown window paints it, grabbed in grey.
    QImage shown(const drawings::Drawing& drawing) {
        auto* picture = new DrawingPicture(&window, "Image1", QRect(QPoint(3, 4), drawing.size),
                                           drawing);
        window.showWindow();
        const QImage grabbed = greyGrab(picture->grab().toImage());
        delete picture;
        return grabbed;
    }

    ActivationStack stack;
    ProgramWindow window{stack, QStringLiteral("drawings"), QSize(514, 519)};
};

TEST_F(PictureControls, AControlKeepsItsBoxAndItsDrawing) {
    const drawings::Drawing& hob = drawings::registeredDrawing(QStringLiteral("hob"));
    DrawingPicture picture(&window, "Image1", QRect(7, 293, 500, 220), hob);
    EXPECT_EQ(picture.objectName(), QStringLiteral("Image1"));
    EXPECT_EQ(picture.geometry(), QRect(7, 293, 500, 220));
    EXPECT_EQ(&picture.drawing(), &hob);
}

TEST_F(PictureControls, EveryDrawingShowsAt1xAsItsReferenceRender) {
    for (const drawings::Drawing& drawing : drawings::registeredDrawings()) {
        SCOPED_TRACE(drawing.name.toStdString());
        EXPECT_LE(largestDifference(shown(drawing), referenceRender(drawing)), Tolerance);
    }
}

// The tolerance is tight enough to see the lettering and lines one pixel off their place.
TEST_F(PictureControls, ADrawingAPixelOffItsPlaceIsSeen) {
    const drawings::Drawing& hob = drawings::registeredDrawing(QStringLiteral("hob"));
    const drawings::Drawing moved{hob.name, hob.size, [&hob](QPainter& painter) {
                                      painter.translate(1, 0);
                                      hob.draw(painter);
                                  }};
    EXPECT_GT(largestDifference(shown(moved), referenceRender(hob)), Tolerance);
}

}  // namespace
