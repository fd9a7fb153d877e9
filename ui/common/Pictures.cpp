/*
 * Reads pictures from resources, either decoding them whole or checking just their headers. JPEG
 * work goes through a Decompressor: readHeader must succeed before readLines, and both turn
 * libjpeg's long jump into a false result, which their callers turn into an exception. Print
 * bitmaps are decoded by QImage and brought to one black and white form. Failures met on the
 * resource paths are reworded by unreadable(), which puts the path in the message.
 */
#include "ui/common/Pictures.h"

#include <jpeglib.h>

#include <QFile>
#include <QtEndian>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "jpeg/JpegErrorJump.h"

namespace {

// Warnings (level -1) mean damaged data that libjpeg would patch over with grey.
void jumpOnWarning(j_common_ptr info, int level) {
    // Levels from 0 up are trace messages and are ignored.
    if (level < 0) jumpOnJpegError(info);
}

// Owns the decompressor, so that it is released on every way out.
struct Decompressor {
    jpeg_decompress_struct info{};
    JpegErrorJump error{};

    Decompressor() {
        // The error manager has to be in place before the decompressor is created, because
        // creation already reports through it.
        info.err = jpeg_std_error(&error.manager);
        error.manager.error_exit = jumpOnJpegError;
        error.manager.emit_message = jumpOnWarning;
        jpeg_create_decompress(&info);
    }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
    // info.err points into this same object, so a copy would report errors through the original's
    // manager.
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

// The two libjpeg steps. Only C objects live in their frames, so the long jump skips no
// destructor; each returns false after an error.
bool readHeader(Decompressor* d, const QByteArray* data) {
    // setjmp gives 0 when first called and nonzero when an error jumps back here. The jump target
    // is valid only while this function runs, so readLines sets its own.
    if (setjmp(d->error.jump)) return false;
    // libjpeg reads straight from these bytes without copying them, so the data must stay alive
    // until the last line is read.
    jpeg_mem_src(&d->info, reinterpret_cast<const unsigned char*>(data->constData()),
                 static_cast<unsigned long>(data->size()));
    jpeg_read_header(&d->info, TRUE);
    return true;
}

bool readLines(Decompressor* d, uchar* bits, qsizetype bytesPerLine) {
    if (setjmp(d->error.jump)) return false;
    jpeg_start_decompress(&d->info);
    while (d->info.output_scanline < d->info.output_height) {
        // Rows are placed by bytesPerLine, not by width, since QImage pads lines to 4 bytes: an
        // RGB row 5 pixels wide has 15 bytes of colour but takes 16. jpeg_read_scanlines advances
        // output_scanline.
        JSAMPROW row = bits + d->info.output_scanline * bytesPerLine;
        jpeg_read_scanlines(&d->info, &row, 1);
    }
    jpeg_finish_decompress(&d->info);
    return true;
}

QSize headerSize(const Decompressor& d) {
    return {static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height)};
}

std::runtime_error unreadable(const QString& what, const QString& why) {
    return std::runtime_error(
        QStringLiteral("Не удалось прочитать рисунок %1: %2").arg(what, why).toStdString());
}

void checkSize(const QString& resourcePath, QSize found, QSize expected) {
    if (found == expected) return;
    throw unreadable(resourcePath, QStringLiteral("размер %1 × %2 вместо %3 × %4")
                                       .arg(found.width())
                                       .arg(found.height())
                                       .arg(expected.width())
                                       .arg(expected.height()));
}

QByteArray resourceBytes(const QString& resourcePath) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) throw unreadable(resourcePath, file.errorString());
    return file.readAll();
}

}  // namespace

QImage decodeJpeg(const QByteArray& data) {
    Decompressor d;
    // The message lives inside d, so it is copied into the exception before d is destroyed.
    const auto failure = [&] { return std::runtime_error(std::string(d.error.message)); };
    if (!readHeader(&d, &data)) throw failure();
    const bool grey = d.info.num_components == 1;
    // Must stand between the two steps: reading the header sets a default here, and starting the
    // decompression uses the value. It also has to match the image format chosen below, or the
    // rows would not fit.
    d.info.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    QImage image(headerSize(d), grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    // QImage is null when its memory cannot be had, and bits() would then give no place to write.
    if (image.isNull()) throw std::runtime_error("picture too large");
    if (!readLines(&d, image.bits(), image.bytesPerLine())) throw failure();
    return image;
}

QImage loadDrawing(const QString& resourcePath) {
    const QByteArray data = resourceBytes(resourcePath);
    try {
        return decodeJpeg(data);
    } catch (const std::runtime_error& error) {
        // decodeJpeg knows no path, so its message is wrapped here with the resource's name.
        throw unreadable(resourcePath, QString::fromLocal8Bit(error.what()));
    }
}

QImage loadPrintBitmap(const QString& resourcePath) {
    QImage bitmap;
    if (!bitmap.loadFromData(resourceBytes(resourcePath), "PNG")) {
        throw unreadable(resourcePath, QStringLiteral("не PNG"));
    }
    const QList<QRgb> blackWhite{qRgb(0, 0, 0), qRgb(255, 255, 255)};
    // The order of the table counts too: a mono picture with white at index 0 is converted, so
    // that bit 0 means black in every result.
    if (bitmap.format() == QImage::Format_Mono && bitmap.colorTable() == blackWhite) {
        return bitmap;
    }
    // Threshold dithering sends each pixel to black or white on its own, with no dot pattern in
    // the greys.
    return bitmap.convertToFormat(QImage::Format_Mono, blackWhite, Qt::ThresholdDither);
}

void checkDrawing(const QString& resourcePath, QSize size) {
    const QByteArray data = resourceBytes(resourcePath);
    Decompressor d;
    if (!readHeader(&d, &data)) {
        throw unreadable(resourcePath, QString::fromLocal8Bit(d.error.message));
    }
    checkSize(resourcePath, headerSize(d), size);
}

// The PNG signature and the first chunk, IHDR, with the size: read by hand, because an
// image reader would first look through Qt's image plugins, a millisecond at start-up.
void checkPrintBitmap(const QString& resourcePath, QSize size) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) throw unreadable(resourcePath, file.errorString());
    const QByteArray header = file.read(24);
    // The 24 bytes are the signature (8), the chunk's length (4), its type at 12, the width at 16
    // and the height at 20. The length is tested first, so the reads below stay inside the array.
    if (header.size() < 24 || !header.startsWith("\x89PNG\r\n\x1a\n") ||
        header.mid(12, 4) != "IHDR") {
        throw unreadable(resourcePath, QStringLiteral("не PNG"));
    }
    // PNG numbers are big-endian: the bytes 00 00 02 80 give 640.
    const auto number = [&](int at) { return qFromBigEndian<quint32>(header.constData() + at); };
    checkSize(resourcePath, QSize(static_cast<int>(number(16)), static_cast<int>(number(20))),
              size);
}
