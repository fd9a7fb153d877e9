// The picture controls on a screen of twice the density: each drawing drawn anew at 2x.
#include <gtest/gtest.h>

#include "ReferenceRenders.h"
#include "drawings/Rendering.h"
#include "ui/common/PictureControls.h"
#include "window/ActivationStack.h"
#include "window/ProgramWindow.h"

TEST(PictureControlsAt2x, TheGrabIsTwiceTheSizeAndIsTheDrawingPaintedAt2x) {
    ActivationStack stack;
    ProgramWindow window{stack, QStringLiteral("drawings"), QSize(514, 519)};
    ASSERT_EQ(window.devicePixelRatioF(), 2);
    for (const char* name : {"hob", "profile-normal", "tolerance/Image4"}) {
        SCOPED_TRACE(name);
        const drawings::Drawing& drawing = drawings::registeredDrawing(QString::fromLatin1(name));
        DrawingPicture picture(&window, "Image1", QRect(QPoint(3, 4), drawing.size), drawing);
        window.showWindow();
        const QImage grabbed = greyGrab(picture.grab().toImage());
        EXPECT_EQ(grabbed.size(), drawing.size * 2);
        // Not the 1x picture enlarged: the very pixels of the drawing painted at 2x.
        EXPECT_EQ(largestDifference(grabbed, drawings::renderDrawing(drawing, 2)), 0);
        EXPECT_GT(largestDifference(grabbed, drawings::renderDrawing(drawing).scaled(grabbed.size())),
                  64);
    }
}
