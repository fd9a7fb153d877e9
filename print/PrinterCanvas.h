#pragma once

#include "print/PageCanvas.h"

namespace print {

// Prints each document as one page, one job, on the system's default printer, with
// no dialog.
class PrinterCanvas : public PageCanvas {
  protected:
    void sendPage(const Page& page) override;
};

}  // namespace print
