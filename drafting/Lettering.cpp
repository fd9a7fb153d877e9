#include "drafting/Lettering.h"

#include <QFontInfo>
#include <QPaintEngine>
#include <QPainterPath>
#include <vector>

namespace drafting {

namespace {

constexpr double SubscriptScale = 0.72;
constexpr double SubscriptDrop = 0.3;  // of the main size

struct Run {
    QString text;
    bool subscript;
};

std::vector<Run> parse(const QString& markup) {
    std::vector<Run> runs;
    qsizetype i = 0;
    while (i < markup.size()) {
        const qsizetype open = markup.indexOf(QStringLiteral("_{"), i);
        if (open < 0) {
            runs.push_back({markup.mid(i), false});
            break;
        }
        if (open > i) runs.push_back({markup.mid(i, open - i), false});
        const qsizetype close = markup.indexOf(u'}', open + 2);
        const qsizetype end = close < 0 ? markup.size() : close;
        runs.push_back({markup.mid(open + 2, end - open - 2), true});
        i = end + 1;
    }
    return runs;
}

// A font given in points still has a pixel height on the painter's device.
int pixelHeight(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

QFont subscriptFont(const QFont& font) {
    QFont small = font;
    small.setPixelSize(qMax(1, qRound(pixelHeight(font) * SubscriptScale)));
    return small;
}

// Lays the runs out from a baseline at the origin, calling place(run font, position, text).
template <typename Place>
void layOut(const QFont& font, const QString& markup, Place place) {
    const QFont small = subscriptFont(font);
    const double drop = pixelHeight(font) * SubscriptDrop;
    double x = 0;
    for (const Run& run : parse(markup)) {
        const QFont& runFont = run.subscript ? small : font;
        const QPointF at(x, run.subscript ? drop : 0);
        place(runFont, at, run.text);
        x += QFontMetricsF(runFont).horizontalAdvance(run.text);
    }
}

QPainterPath glyphs(const QFont& font, const QString& markup) {
    QPainterPath path;
    layOut(font, markup, [&](const QFont& runFont, QPointF at, const QString& text) {
        path.addText(at, runFont, text);
    });
    return path;
}

// Where the baseline origin lies so that the ink box meets the anchor (the origin) as asked.
QPointF originFor(const QRectF& ink, Qt::Alignment align) {
    double x = -ink.center().x();
    if (align & Qt::AlignLeft) x = -ink.left();
    if (align & Qt::AlignRight) x = -ink.right();
    double y = -ink.center().y();
    if (align & Qt::AlignTop) y = -ink.top();
    if (align & Qt::AlignBottom) y = -ink.bottom();
    return {x, y};
}

}  // namespace

QFont letteringFont(double pixelSize) {
    QFont font(LetteringFace);
    font.setPixelSize(qRound(pixelSize));
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QRectF labelBox(const QFont& font, const QString& markup, Qt::Alignment align) {
    const QRectF ink = glyphs(font, markup).boundingRect();
    return ink.translated(originFor(ink, align));
}

QRectF drawLabel(QPainter& painter, QPointF anchor, const QString& markup, Qt::Alignment align,
                 double rotation) {
    const QFont font = painter.font();
    const QRectF ink = glyphs(font, markup).boundingRect();
    const QPointF origin = originFor(ink, align);
    painter.save();
    painter.translate(anchor);
    painter.rotate(-rotation);
    painter.setPen(Qt::black);
    // Pixels get hinted text; a page gets the letters' outlines, so that a printed drawing
    // is paths only and the text of its sheet stays the sheet's own.
    const bool onPixels = painter.paintEngine()->type() == QPaintEngine::Raster;
    layOut(font, markup, [&](const QFont& runFont, QPointF at, const QString& text) {
        if (!onPixels) {
            QPainterPath outline;
            outline.addText(at + origin, runFont, text);
            painter.fillPath(outline, Qt::black);
            return;
        }
        painter.setFont(runFont);
        painter.drawText(at + origin, text);
    });
    painter.restore();
    return ink.translated(origin + anchor);
}

QRectF drawClearedLabel(QPainter& painter, QPointF anchor, const QString& markup,
                        Qt::Alignment align, double rotation, double margin) {
    const QRectF box = labelBox(painter.font(), markup, align);
    painter.save();
    painter.translate(anchor);
    painter.rotate(-rotation);
    painter.fillRect(box.adjusted(-margin, -margin, margin, margin), Qt::white);
    painter.restore();
    return drawLabel(painter, anchor, markup, align, rotation);
}

}  // namespace drafting
