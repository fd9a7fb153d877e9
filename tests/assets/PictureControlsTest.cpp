// The picture controls of the windows: checked when made, decoded or read only when needed,
// and a picture damaged past its header an error box at that moment, never a blank window.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "window/ActivationStack.h"
#include "support/MessageBoxRecorder.h"
#include "window/ProgramWindow.h"
#include "ui/common/PictureControls.h"

namespace {

const QRect HobBox(7, 293, 500, 220);  // the size of hob.jpg and hob-print.png

class PictureControls : public ::testing::Test {
  protected:
    PictureControls() { EXPECT_TRUE(folder.isValid()); }

    // A copy of a resource in the test's folder, cut to its first `length` bytes.
    QString cutCopy(const QString& resource, qsizetype length) {
        QFile source(resource);
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        const QString path = folder.filePath(resource.section(u'/', -1));
        QFile copy(path);
        EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(source.readAll().left(length));
        return path;
    }
    qsizetype resourceSize(const QString& resource) { return QFile(resource).size(); }

    QTemporaryDir folder;
    ActivationStack stack;
    ProgramWindow window{stack, QStringLiteral("drawings"), QSize(514, 519)};
    MessageBoxRecorder boxes;
};

TEST_F(PictureControls, ADrawingIsDecodedForTheFirstShowingOfItsWindow) {
    auto* picture =
        new DrawingPicture(&window, "Image1", HobBox, QStringLiteral(":/drawings/hob.jpg"));
    EXPECT_EQ(picture->geometry(), HobBox);
    EXPECT_TRUE(picture->pixmap().isNull());

    window.showWindow();
    EXPECT_EQ(picture->pixmap().size(), HobBox.size());
    EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(PictureControls, ADrawingDamagedPastItsHeaderIsAnErrorBoxAndTheWindowStillShows) {
    const QString cut = cutCopy(QStringLiteral(":/drawings/hob.jpg"),
                                resourceSize(QStringLiteral(":/drawings/hob.jpg")) / 2);
    auto* picture = new DrawingPicture(&window, "Image1", HobBox, cut);

    window.showWindow();
    ASSERT_EQ(boxes.errors().size(), 1);
    EXPECT_TRUE(boxes.errors()[0].contains(cut)) << boxes.errors()[0].toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(stack.active(), &window);
    EXPECT_TRUE(picture->pixmap().isNull());

    // Decoded once: showing the window again brings no second box.
    window.closeWindow();
    window.showWindow();
    EXPECT_EQ(boxes.errors().size(), 1);
}

TEST_F(PictureControls, APictureWhoseHeaderIsWrongStopsTheMakingOfItsWindow) {
    const QString noPicture = folder.filePath(QStringLiteral("none.jpg"));
    const QString cutHeader = cutCopy(QStringLiteral(":/drawings/hob.jpg"), 100);
    const QRect otherSize(7, 293, 245, 208);
    EXPECT_THROW(new DrawingPicture(&window, "Image1", HobBox, noPicture), std::runtime_error);
    EXPECT_THROW(new DrawingPicture(&window, "Image1", HobBox, cutHeader), std::runtime_error);
    EXPECT_THROW(
        new DrawingPicture(&window, "Image1", otherSize, QStringLiteral(":/drawings/hob.jpg")),
        std::runtime_error);
    EXPECT_THROW(new PrintBitmap(&window, "Sh1", HobBox, noPicture), std::runtime_error);
    EXPECT_THROW(
        new PrintBitmap(&window, "Sh1", otherSize, QStringLiteral(":/drawings/hob-print.png")),
        std::runtime_error);
    EXPECT_TRUE(window.findChildren<QWidget*>().isEmpty());
}

TEST_F(PictureControls, APrintBitmapIsReadAtItsFirstUseInOneBit) {
    PrintBitmap bitmap(&window, "Sh1", HobBox, QStringLiteral(":/drawings/hob-print.png"));
    EXPECT_EQ(bitmap.geometry(), HobBox);
    window.showWindow();
    EXPECT_FALSE(bitmap.isVisible());
    EXPECT_EQ(bitmap.bitmap().size(), HobBox.size());
    EXPECT_EQ(bitmap.bitmap().depth(), 1);
}

TEST_F(PictureControls, APrintBitmapDamagedPastItsHeaderThrowsAtEveryUse) {
    const QString cut = cutCopy(QStringLiteral(":/drawings/hob-print.png"), 100);
    PrintBitmap bitmap(&window, "Sh1", HobBox, cut);
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        EXPECT_THROW(bitmap.bitmap(), std::runtime_error);
    }
}

}  // namespace
