#pragma once

#include <QString>

#include "print/PageCanvas.h"

namespace print {

// Writes each document as a one-page A4 PDF file: a sheet saved instead of printed.
class PdfCanvas : public PageCanvas {
  public:
    explicit PdfCanvas(QString path);

  protected:
    void sendPage(const Page& page, const DocumentName& name) override;

  private:
    QString path_;
};

}  // namespace print
