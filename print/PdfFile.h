#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "print/DocumentName.h"
#include "print/Page.h"
#include "print/PageCanvas.h"

namespace print {

// One PDF document on the paper given, titled by `name`, the sheet as its subject and the
// program as its creator, its pages painted as they are added, so that the first are drawn
// while the later ones are still being made.
class PdfPages {
  public:
    PdfPages(const QPageSize& paper, const DocumentName& name);

    void add(const Page& page);

    // The document; nothing when the painter fails. Pages are added no more after it.
    std::optional<QByteArray> finish();

  private:
    // Ended in reverse: the painter before its writer, the writer before its buffer.
    QByteArray bytes_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    DocumentName name_;
    bool painting_ = false;
    bool first_ = true;
};

// The pages, in order, as one PDF document on the paper given, named as PdfPages names it;
// nothing when the painter fails.
std::optional<QByteArray> pdfPages(const std::vector<Page>& pages, const QPageSize& paper,
                                   const DocumentName& name);

// The bytes of a document composed in memory; a document that could not be composed throws
// std::runtime_error (a buffer in memory takes every byte: the painter fails only for want of
// memory).
QByteArray composedPdf(const std::optional<QByteArray>& document);

// The pages, in order, as the bytes of one A4 PDF document named as pdfPages names it.
QByteArray pdfDocument(const std::vector<Page>& pages, const DocumentName& name = {});

// Writes pdfDocument(pages, name) to `path` through the program's one file writer: whole or
// not at all, an older file at the path as it was when the write fails. A failure throws
// std::runtime_error with the path and the reason.
void writePdfFile(const QString& path, const std::vector<Page>& pages,
                  const DocumentName& name = {});

// Writes the bytes of a PDF document already made to `path` as writePdfFile writes them.
void writePdfBytes(const QString& path, const QByteArray& pdf);

// A canvas that paints every finished document's page into one PDF document, in order:
// several sheets become the pages of one file, each painted as its sheet ends.
class PdfPagesCanvas : public PageCanvas {
  public:
    explicit PdfPagesCanvas(PdfPages& pdf) : pdf_(pdf) {}

  protected:
    void sendPage(const Page& page, const DocumentName&) override { pdf_.add(page); }

  private:
    PdfPages& pdf_;
};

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
