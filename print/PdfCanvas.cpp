/*
 * Writes each finished page to the same path, so a second document replaces the first.
 */
#include "print/PdfCanvas.h"

#include <utility>

#include "print/PdfFile.h"

namespace print {

PdfCanvas::PdfCanvas(QString path) : path_(std::move(path)) {}

void PdfCanvas::sendPage(const Page& page, const DocumentName& name) {
    writePdfFile(path_, {page}, name);
}

}  // namespace print
