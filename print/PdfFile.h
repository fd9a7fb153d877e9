#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <optional>
#include <vector>

#include "print/DocumentName.h"
#include "print/Page.h"
#include "print/PageCanvas.h"

namespace print {

// The pages, in order, as one PDF document on the paper given, titled by `name`, the sheet
// as its subject and the program as its creator; nothing when the painter fails.
std::optional<QByteArray> pdfPages(const std::vector<Page>& pages, const QPageSize& paper,
                                   const DocumentName& name);

// The pages, in order, as the bytes of one A4 PDF document named as pdfPages names it.
QByteArray pdfDocument(const std::vector<Page>& pages, const DocumentName& name = {});

// Writes pdfDocument(pages, name) to `path` through the program's one file writer: whole or
// not at all, an older file at the path as it was when the write fails. A failure throws
// std::runtime_error with the path and the reason.
void writePdfFile(const QString& path, const std::vector<Page>& pages,
                  const DocumentName& name = {});

// Writes the bytes of a PDF document already made to `path` as writePdfFile writes them.
void writePdfBytes(const QString& path, const QByteArray& pdf);

// A canvas that keeps every finished document's page, in order: several sheets become
// the pages of one file.
class PageCollector : public PageCanvas {
  public:
    const std::vector<Page>& pages() const { return pages_; }

  protected:
    void sendPage(const Page& page, const DocumentName&) override { pages_.push_back(page); }

  private:
    std::vector<Page> pages_;
};

}  // namespace print
