/*
 * Checks how pictures are read: decoding JPEG data in full, loading pictures by path, and checking
 * a file by its header alone. The inputs are the hob drawing and its print bitmap from the
 * program's resources, whole, cut or overwritten, or a computed grey ramp. Calls that may fail go
 * through thrownMessage, which turns a thrown error into text, so that a test can look in it for
 * the cause and the picture's path. Files a test needs on disk go into a temporary folder of its
 * own, which is removed when the test ends.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "drawassets/JpegWriter.h"
#include "ui/common/Pictures.h"

namespace {

QByteArray hobJpeg() {
    QFile file(QStringLiteral(":/drawings/hob.jpg"));
    // EXPECT and not ASSERT, which can stand only in a function returning void. A file that does
    // not open fails the test, but the helper still returns, with empty data.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Each line rises from 0 at the left to (width - 1) * 255 / width at the right, rounded down: 239
// for a width of 16. Full white is never reached.
QImage greyRamp(int width, int height) {
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = static_cast<uchar>((x * 255) / width);
    }
    return image;
}

// The message of the exception `call` throws, empty if it throws none.
template <typename Call>
std::string thrownMessage(Call call) {
    try {
        call();
    } catch (const std::runtime_error& error) {
        // Only std::runtime_error and its descendants become text; an exception of another type
        // passes through and fails the test.
        return error.what();
    }
    return {};
}

}  // namespace

TEST(DecodeJpeg, AGreyPictureComesBackGreyAtItsSize) {
    const QImage ramp = greyRamp(37, 11);  // odd sizes: the lines are padded in a QImage
    const QImage decoded = decodeJpeg(drawings::encodeGreyJpeg(ramp));
    ASSERT_EQ(decoded.size(), ramp.size());
    EXPECT_EQ(decoded.format(), QImage::Format_Grayscale8);
    // JPEG loses a little, so the levels need only be close. The ramp climbs about 255 / 37 = 6.9
    // levels a column, so 6 is less than one column's average step.
    for (int x = 0; x < ramp.width(); ++x) {
        EXPECT_NEAR(decoded.scanLine(5)[x], ramp.scanLine(5)[x], 6) << "x " << x;
    }
}

TEST(DecodeJpeg, DamagedDataThrowsInsteadOfGivingAPicture) {
    const QByteArray good = hobJpeg();
    // The cases below rely on this length: 300 bytes must be a real cut, and the 200 bytes
    // overwritten from the middle on must lie inside the array.
    ASSERT_GT(good.size(), 1000);
    QByteArray garbled = good;
    // The length and both ends stay as they were, so this case differs from the good data only in
    // its middle.
    for (qsizetype i = good.size() / 2; i < good.size() / 2 + 200; ++i) garbled[i] = '\xff';
    struct Case {
        const char* what;
        QByteArray data;
    };
    const Case cases[] = {
        {"no data", QByteArray()},
        {"not a JPEG", QByteArray("\x89PNG\r\n\x1a\n plainly something else", 30)},
        {"only the header", good.left(300)},
        {"cut in the middle", good.left(good.size() / 2)},
        {"garbled in the middle", garbled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(thrownMessage([&] { decodeJpeg(c.data); }).empty());
    }
}

TEST(LoadDrawing, ADamagedFileNamesThePictureInTheError) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("cut.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(hobJpeg().left(2000));
    // Closing writes out what is buffered before loadDrawing opens the same path for itself.
    file.close();

    const std::string message = thrownMessage([&] { loadDrawing(path); });
    EXPECT_NE(message.find("Не удалось прочитать рисунок"), std::string::npos) << message;
    EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
}

TEST(LoadDrawing, AMissingPictureNamesIt) {
    // Both loaders share one signature, which lets the braced list deduce a single function
    // pointer type.
    for (auto load : {loadDrawing, loadPrintBitmap}) {
        const std::string message = thrownMessage([&] { load(QStringLiteral(":/drawings/none")); });
        EXPECT_NE(message.find(":/drawings/none"), std::string::npos) << message;
    }
}

TEST(LoadPrintBitmap, AnyPictureBecomesBlackAndWhite) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("grey.png"));
    // PNG keeps the levels exactly, so the result depends on the conversion to black and white
    // alone.
    ASSERT_TRUE(greyRamp(16, 2).save(path, "PNG"));

    const QImage bitmap = loadPrintBitmap(path);
    EXPECT_EQ(bitmap.format(), QImage::Format_Mono);
    // Index 0 must be black and index 1 white. The pixels checked are the ends of the ramp: level
    // 0 at x = 0 and 239 at x = 15.
    EXPECT_EQ(bitmap.colorTable(), (QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    EXPECT_EQ(bitmap.pixelIndex(0, 0), 0);
    EXPECT_EQ(bitmap.pixelIndex(15, 0), 1);
}

TEST(LoadPrintBitmap, AFileThatIsNoPictureThrows) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("text.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    EXPECT_NE(thrownMessage([&] { loadPrintBitmap(path); }).find(path.toStdString()),
              std::string::npos);
}

namespace {

QByteArray resourceData(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A picture file of a test, with the bytes it is given.
QString writtenPicture(const QTemporaryDir& folder, const QString& name, const QByteArray& data) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
    // The file is closed by its destructor on return, so the bytes are on disk before the caller
    // uses the path.
    return path;
}

}  // namespace

// The start-up checks read the header only: what is wrong there fails at once, naming the
// picture, and damage past it is left to the decoding.
TEST(CheckPicture, FailsOnWhatTheHeaderShowsOnly) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray hob = hobJpeg();
    const QByteArray hobPrint = resourceData(QStringLiteral(":/drawings/hob-print.png"));
    using Check = void (*)(const QString&, QSize);
    struct Case {
        const char* what;
        Check check;
        QByteArray data;  // empty: no file at all
        QSize size;
        const char* failure;  // nullptr: passes
    };
    // The same cut at half length that decodeJpeg must refuse passes here, because the header
    // still stands whole at the front.
    const Case cases[] = {
        {"the drawing", checkDrawing, hob, {500, 220}, nullptr},
        {"cut in the middle", checkDrawing, hob.left(hob.size() / 2), {500, 220}, nullptr},
        {"another size", checkDrawing, hob, {200, 117}, "размер 500 × 220 вместо 200 × 117"},
        {"a PNG for a JPEG", checkDrawing, hobPrint, {500, 220}, "Не удалось прочитать рисунок"},
        {"no drawing", checkDrawing, {}, {500, 220}, "Не удалось прочитать рисунок"},
        {"the print bitmap", checkPrintBitmap, hobPrint, {500, 220}, nullptr},
        {"print bitmap cut", checkPrintBitmap, hobPrint.left(100), {500, 220}, nullptr},
        {"print bitmap of another size",
         checkPrintBitmap,
         hobPrint,
         {245, 208},
         "размер 500 × 220 вместо 245 × 208"},
        {"a JPEG for a PNG", checkPrintBitmap, hob, {500, 220}, "Не удалось прочитать рисунок"},
        {"no print bitmap", checkPrintBitmap, {}, {500, 220}, "Не удалось прочитать рисунок"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a name of its own, so one without a file cannot find the file of an
        // earlier case. The names carry no extension, so the format can be told only from the
        // bytes.
        const QString name = QStringLiteral("picture%1").arg(++number);
        const QString path =
            c.data.isEmpty() ? folder.filePath(name) : writtenPicture(folder, name, c.data);
        const std::string message = thrownMessage([&] { c.check(path, c.size); });
        if (c.failure == nullptr) {
            EXPECT_EQ(message, "");
            continue;
        }
        EXPECT_NE(message.find(c.failure), std::string::npos) << message;
        EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
    }
}
