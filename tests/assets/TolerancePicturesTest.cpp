// The pictures of the tolerance window: each one registered by the name the window
// gives it, and stored where the window looks for it.
#include <gtest/gtest.h>

#include <QStringList>

#include "drawings/Drawing.h"
#include "ui/common/Pictures.h"

namespace {

QStringList tolerancePictures() {
    QStringList names{QStringLiteral("Ch1")};
    for (int i = 1; i <= 24; ++i) names << QStringLiteral("Image%1").arg(i);
    return names;
}

}  // namespace

TEST(TolerancePictures, EveryPictureOfTheWindowIsAScreenDrawingOf200By117) {
    for (const QString& picture : tolerancePictures()) {
        SCOPED_TRACE(picture.toStdString());
        const drawings::Drawing* drawing =
            drawings::findDrawing(QStringLiteral("tolerance/") + picture);
        ASSERT_NE(drawing, nullptr);
        EXPECT_EQ(drawing->size, QSize(200, 117));
        EXPECT_FALSE(drawing->printTwin);  // the tolerance sheet prints no drawing
    }
}

TEST(TolerancePictures, EveryPictureDecodesFromItsResourcePathInGrey) {
    for (const QString& picture : tolerancePictures()) {
        SCOPED_TRACE(picture.toStdString());
        const QImage image =
            loadDrawing(QStringLiteral(":/drawings/tolerance/%1.jpg").arg(picture));
        EXPECT_EQ(image.size(), QSize(200, 117));
        EXPECT_EQ(image.format(), QImage::Format_Grayscale8);
    }
}
