#include "print/PdfCanvas.h"

#include <utility>

#include "print/PdfFile.h"

namespace print {

PdfCanvas::PdfCanvas(QString path) : path_(std::move(path)) {}

void PdfCanvas::sendPage(const Page& page) {
    writePdfFile(path_, {page});
}

}  // namespace print
