#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <vector>

#include "print/Page.h"
#include "print/PageCanvas.h"

class QIODevice;

namespace print {

// Writes the pages, in order, as one PDF document on the paper given, with the program's
// title as its document title; false when the device takes nothing.
bool writePdfPages(QIODevice& device, const std::vector<Page>& pages, const QPageSize& paper);

// The pages, in order, as the bytes of one A4 PDF document with the program's title as its
// document title.
QByteArray pdfDocument(const std::vector<Page>& pages);

// Writes pdfDocument(pages) to `path` through the program's one file writer: whole or not
// at all, an older file at the path as it was when the write fails. A failure throws
// std::runtime_error with the path and the reason.
void writePdfFile(const QString& path, const std::vector<Page>& pages);

// A canvas that keeps every finished document's page, in order: several sheets become
// the pages of one file.
class PageCollector : public PageCanvas {
  public:
    const std::vector<Page>& pages() const { return pages_; }

  protected:
    void sendPage(const Page& page) override { pages_.push_back(page); }

  private:
    std::vector<Page> pages_;
};

}  // namespace print
