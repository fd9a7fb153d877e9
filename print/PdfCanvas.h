#pragma once

#include <QPageSize>
#include <QString>

class QIODevice;

#include "print/PageCanvas.h"

namespace print {

// Writes the page as a one-page PDF on the paper given; false when the device takes
// nothing.
bool writePdfPage(QIODevice& device, const Page& page, const QPageSize& paper);

// Writes each document as a one-page A4 PDF file, for looking at a sheet without paper.
class PdfCanvas : public PageCanvas {
  public:
    explicit PdfCanvas(QString path);

  protected:
    void sendPage(const Page& page) override;

  private:
    QString path_;
};

}  // namespace print
