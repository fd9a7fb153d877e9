#pragma once

#include "print/Canvas.h"
#include "print/Page.h"

namespace print {

// A canvas that keeps the page until the end of the document and only then hands it
// to its device whole: a sheet that fails half way sends nothing, and a new document
// drops a page left unfinished.
class PageCanvas : public Canvas {
  public:
    void nameDocument(const DocumentName& name) override;
    void beginDoc() override;
    void setFont(const QString& face, int points, bool bold) override;
    void textOut(int x, int y, const QString& text) override;
    void paintDrawing(const QRect& target, const drawings::Drawing& drawing) override;
    void endDoc() override;

  protected:
    // Puts the finished page on the device under its name; a failure throws
    // std::runtime_error.
    virtual void sendPage(const Page& page, const DocumentName& name) = 0;

  private:
    DocumentName name_;
    Page page_;
    PageFont font_;
};

}  // namespace print
