/*
 * Records drawing calls twice: as structured lists of the current document, and as a running log
 * across documents.
 */
#include "support/RecordingCanvas.h"

namespace print {

namespace {

// A rectangle as the sheets give it: its top-left and bottom-right corners.
QString corners(const QRect& rect) {
    // Adds the width because QRect::right() is one less: left 10 and width 30 give 40, not 39.
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.left() + rect.width())
        .arg(rect.top() + rect.height());
}

}  // namespace

void RecordingCanvas::nameDocument(const DocumentName& documentName) {
    name = documentName;
}

void RecordingCanvas::beginDoc() {
    // The log and the font in force carry over into the new document.
    texts.clear();
    drawings.clear();
    ++begun;
    log << QStringLiteral("begin");
}

void RecordingCanvas::setFont(const QString& face, int points, bool bold) {
    face_ = face;
    points_ = points;
    bold_ = bold;
    log << QStringLiteral("font %1 %2 %3").arg(face).arg(points).arg(bold ? "bold" : "regular");
}

void RecordingCanvas::textOut(int x, int y, const QString& text) {
    // Each text keeps its own copy of the font, so later changes leave it alone.
    texts.push_back({x, y, text, face_, points_, bold_});
    log << QStringLiteral("text %1 %2 %3").arg(x).arg(y).arg(text);
}

void RecordingCanvas::paintDrawing(const QRect& target, const drawings::Drawing& drawing) {
    drawings.push_back({target, drawing.name});
    log << QStringLiteral("drawing %1 -> %2").arg(drawing.name, corners(target));
}

void RecordingCanvas::endDoc() {
    // An override that throws, as FailingPrinter's does, leaves this count behind begun.
    ++ended;
    log << QStringLiteral("end");
}

QStringList RecordingCanvas::textLines() const {
    QStringList lines;
    for (const Text& t : texts) lines << QStringLiteral("%1 %2 %3").arg(t.x).arg(t.y).arg(t.text);
    return lines;
}

}  // namespace print
