#include "print/PageCanvas.h"

#include <utility>

namespace print {

void PageCanvas::nameDocument(const DocumentName& name) {
    name_ = name;
}

void PageCanvas::beginDoc() {
    page_.clear();
}

void PageCanvas::setFont(const QString& face, int points, bool bold) {
    font_ = {face, points, bold};
}

void PageCanvas::textOut(int x, int y, const QString& text) {
    page_.push_back(PageText{{x, y}, text, font_});
}

void PageCanvas::paintDrawing(const QRect& target, const drawings::Drawing& drawing) {
    page_.push_back(PageDrawing{target, drawing});
}

void PageCanvas::endDoc() {
    // The page is gone whether the device takes it or not: no retry prints it twice.
    // The name is the one document's: the next one, unnamed, carries the program's title.
    const Page page = std::exchange(page_, {});
    const DocumentName name = std::exchange(name_, {});
    sendPage(page, name);
}

}  // namespace print
