#pragma once

#include "print/PageCanvas.h"

namespace print {

// Prints each document as one page, one job, on the system's default printer, with
// no dialog. A job the print server refuses, a server out of reach or one that does not
// answer within a few seconds is an error of the print (PrintServer.h).
class PrinterCanvas : public PageCanvas {
  protected:
    void sendPage(const Page& page, const DocumentName& name) override;
};

}  // namespace print
