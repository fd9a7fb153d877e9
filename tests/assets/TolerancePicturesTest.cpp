// The pictures of the tolerance window: each one registered by the name the window
// gives it.
#include <gtest/gtest.h>

#include <QStringList>

#include "drawings/Drawing.h"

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
    }
}
