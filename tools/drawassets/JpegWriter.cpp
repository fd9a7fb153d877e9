/*
 * Compresses a picture to JPEG in memory through libjpeg. The error handler is replaced by one
 * that jumps back into compress, which then returns false, and encodeGreyJpeg turns that into an
 * exception. The Compressor outside that frame owns the library's state and the output buffer, so
 * both are released on success and on failure.
 */
#include "drawassets/JpegWriter.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "jpeg/JpegErrorJump.h"

namespace drawings {

namespace {

struct Compressor {
    jpeg_compress_struct info{};
    JpegErrorJump error{};
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;

    Compressor() {
        // The error manager must be in place before jpeg_create_compress, which may already report
        // through it.
        info.err = jpeg_std_error(&error.manager);
        error.manager.error_exit = jumpOnJpegError;
        jpeg_create_compress(&info);
    }
    ~Compressor() {
        jpeg_destroy_compress(&info);
        std::free(output);
    }
};

// Only C objects live in this frame, so libjpeg's long jump out of it skips no
// destructor.
bool compress(Compressor* c, const QImage* grey, int quality) {
    if (setjmp(c->error.jump)) return false;
    jpeg_mem_dest(&c->info, &c->output, &c->outputSize);
    c->info.image_width = static_cast<JDIMENSION>(grey->width());
    c->info.image_height = static_cast<JDIMENSION>(grey->height());
    c->info.input_components = 1;
    c->info.in_color_space = JCS_GRAYSCALE;
    // The defaults depend on the colour space set above and would overwrite the quality, hence
    // this order.
    jpeg_set_defaults(&c->info);
    jpeg_set_quality(&c->info, quality, TRUE);
    jpeg_start_compress(&c->info, TRUE);
    while (c->info.next_scanline < c->info.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(grey->constScanLine(static_cast<int>(c->info.next_scanline)));
        jpeg_write_scanlines(&c->info, &row, 1);
    }
    jpeg_finish_compress(&c->info);
    return true;
}

}  // namespace

QByteArray encodeGreyJpeg(const QImage& grey, int quality) {
    const QImage source = grey.convertToFormat(QImage::Format_Grayscale8);
    Compressor compressor;
    if (!compress(&compressor, &source, quality)) {
        throw std::runtime_error(std::string("JPEG encoding failed: ") + compressor.error.message);
    }
    // The bytes are copied here, before the Compressor frees its buffer.
    return QByteArray(reinterpret_cast<const char*>(compressor.output),
                      static_cast<qsizetype>(compressor.outputSize));
}

}  // namespace drawings
