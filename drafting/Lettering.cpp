#include "drafting/Lettering.h"

#include <QFontInfo>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <variant>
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

// A letter's strokes as the outline that is filled.
QPainterPath stroked(const QPainterPath& strokes, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(strokes);
}

// At the drawings' sizes the faces' "б" has the round shoulder of a "6" and reads as
// one; it is drawn by hand as a technical drawing letters it, with a square corner and
// a flat flag running right over the bowl.
QPainterPath drawnBe(double size, QPointF baseline) {
    const double stroke = std::max(1.0, size * 0.09);
    const double bowlHeight = size * 0.56 - stroke;
    const double bowlWidth = size * 0.56 - stroke;
    const double left = baseline.x() + size * 0.1 + stroke / 2;
    const double bowlTop = baseline.y() - stroke / 2 - bowlHeight;
    const double top = baseline.y() - size * 0.84 + stroke / 2;
    QPainterPath letter;
    letter.addEllipse(QRectF(left, bowlTop, bowlWidth, bowlHeight));
    // The ascender rises from the bowl's left side to the flag, which runs on past the
    // bowl.
    letter.moveTo(left + bowlWidth + size * 0.1, top);
    letter.lineTo(left + size * 0.06, top);
    letter.quadTo(left, top + size * 0.04, left, bowlTop + bowlHeight / 2);
    return stroked(letter, stroke);
}

// The faces' "γ" is a "y" with a shorter tail, and small it reads as one: "fγ" as "fy". It is
// drawn by hand as a technical drawing letters it: two arms that meet on the baseline and
// the closed loop below it that no "y" has.
QPainterPath drawnGamma(double size, QPointF baseline) {
    const double stroke = std::max(1.0, size * 0.09);
    const double top = baseline.y() - size * 0.52 + stroke / 2;
    const double left = baseline.x() + size * 0.06 + stroke / 2;
    const double right = left + size * 0.5;
    const QPointF meet(left + size * 0.25, baseline.y());
    const double loopDepth = size * 0.34;
    const double loopHalfWidth = size * 0.16;
    QPainterPath letter;
    letter.moveTo(left, top);
    letter.cubicTo(left + size * 0.1, top, meet.x() - size * 0.06, meet.y() - size * 0.16, meet.x(),
                   meet.y());
    letter.moveTo(right, top);
    letter.lineTo(meet);
    // The loop, from the meeting point round and back.
    letter.cubicTo(meet.x() + loopHalfWidth, meet.y() + loopDepth * 0.3, meet.x() + loopHalfWidth,
                   meet.y() + loopDepth, meet.x(), meet.y() + loopDepth);
    letter.cubicTo(meet.x() - loopHalfWidth, meet.y() + loopDepth, meet.x() - loopHalfWidth,
                   meet.y() + loopDepth * 0.3, meet.x(), meet.y());
    return stroked(letter, stroke);
}

// The letters drawn by hand. As a subscript each is set larger than the others, since
// smaller its bowl or loop closes up.
struct DrawnLetter {
    QChar letter;
    QPainterPath (*outline)(double size, QPointF baseline);
    double subscriptScale;  // of the subscript size
};
const DrawnLetter DrawnLetters[] = {{u'б', drawnBe, 1.2}, {u'γ', drawnGamma, 1.2}};

const DrawnLetter* drawnLetter(QChar c) {
    for (const DrawnLetter& drawn : DrawnLetters) {
        if (drawn.letter == c) return &drawn;
    }
    return nullptr;
}

// The first letter drawn by hand from `from` on, or -1.
qsizetype nextDrawn(const QString& text, qsizetype from) {
    for (qsizetype i = from; i < text.size(); ++i) {
        if (drawnLetter(text[i]) != nullptr) return i;
    }
    return -1;
}

// A label laid out from a baseline at the origin, in drawing order: its pieces of text, each
// in the label's font or its subscript's, and its letters drawn by hand; and the box of its
// ink. Fonts are not kept, only the subscript's size: a font is the caller's, of its thread.
struct LaidOutLabel {
    struct Piece {
        bool subscript;
        QPointF at;
        QString text;
    };
    std::vector<std::variant<Piece, QPainterPath>> parts;
    int subscriptPixels = 1;
    QRectF ink;

    QFont fontOf(const QFont& font, const Piece& piece) const {
        if (!piece.subscript) return font;
        QFont small = font;
        small.setPixelSize(subscriptPixels);
        return small;
    }
};

LaidOutLabel layOutAnew(const QFont& font, const QString& markup) {
    LaidOutLabel label;
    const QFont small = subscriptFont(font);
    label.subscriptPixels = small.pixelSize();
    const double drop = pixelHeight(font) * SubscriptDrop;
    double x = 0;
    for (const Run& run : parse(markup)) {
        const QFont& runFont = run.subscript ? small : font;
        const QFontMetricsF metrics(runFont);
        qsizetype from = 0;
        while (from <= run.text.size()) {
            const qsizetype at = nextDrawn(run.text, from);
            const QString piece = run.text.mid(from, at < 0 ? -1 : at - from);
            if (!piece.isEmpty()) {
                label.parts.emplace_back(LaidOutLabel::Piece{
                    run.subscript, QPointF(x, run.subscript ? drop : 0), piece});
                x += metrics.horizontalAdvance(piece);
            }
            if (at < 0) break;
            const DrawnLetter& hand = *drawnLetter(run.text[at]);
            const double size = pixelHeight(runFont) * (run.subscript ? hand.subscriptScale : 1);
            QPainterPath letter = hand.outline(size, QPointF(x, run.subscript ? drop : 0));
            x = letter.boundingRect().right() + size * 0.08;
            label.parts.emplace_back(std::move(letter));
            from = at + 1;
        }
    }
    QPainterPath glyphs;
    for (const auto& part : label.parts) {
        if (const auto* piece = std::get_if<LaidOutLabel::Piece>(&part))
            glyphs.addText(piece->at, label.fontOf(font, *piece), piece->text);
        else
            glyphs.addPath(std::get<QPainterPath>(part));
    }
    label.ink = glyphs.boundingRect();
    return label;
}

// The label laid out, kept by font and markup: laying out shapes and outlines every letter,
// and a drawing asks for one label several times (to size a dimension line, to clear the
// label's ground, to draw it); the layout holds for the run as the font's letters do. Reports
// are drawn on several threads at once.
std::shared_ptr<const LaidOutLabel> laidOut(const QFont& font, const QString& markup) {
    // The font's key leaves out its hinting, which changes the advances, and the device's
    // resolution, which sizes a font given in points.
    const QString key = font.key() + u'|' + QString::number(font.hintingPreference()) + u'|' +
                        QString::number(pixelHeight(font)) + u'|' + markup;
    // Enough for every label a series of designs draws; a long session starts over.
    constexpr std::size_t Kept = 4096;
    static std::mutex guard;
    static std::unordered_map<QString, std::shared_ptr<const LaidOutLabel>> known;
    {
        const std::lock_guard lock(guard);
        if (const auto found = known.find(key); found != known.end()) return found->second;
    }
    auto label = std::make_shared<const LaidOutLabel>(layOutAnew(font, markup));
    const std::lock_guard lock(guard);
    if (known.size() >= Kept) known.clear();
    known.emplace(key, label);
    return label;
}

std::optional<LabelWatch>& labelWatch() {
    static std::optional<LabelWatch> watch;
    return watch;
}

// Where the baseline origin lies so that the ink box meets the anchor (the origin) as asked.
QPointF originFor(const QRectF& ink, Qt::Alignment align) {
    double x = -ink.center().x();
    if (align & Qt::AlignLeft) x = -ink.left();
    if (align & Qt::AlignRight) x = -ink.right();
    double y = -ink.center().y();
    if (align & Qt::AlignTop) y = -ink.top();
    if (align & Qt::AlignBottom) y = -ink.bottom();
    if (align & Qt::AlignBaseline) y = 0;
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
    const QRectF ink = laidOut(font, markup)->ink;
    return ink.translated(originFor(ink, align));
}

QRectF drawLabel(QPainter& painter, QPointF anchor, const QString& markup, Qt::Alignment align,
                 double rotation) {
    const QFont font = painter.font();
    const std::shared_ptr<const LaidOutLabel> label = laidOut(font, markup);
    const QRectF ink = label->ink;
    const QPointF origin = originFor(ink, align);
    painter.save();
    painter.translate(anchor);
    painter.rotate(-rotation);
    if (const std::optional<LabelWatch>& watch = labelWatch()) {
        watch->seen(markup, painter.transform().mapRect(ink.translated(origin)));
        if (!watch->drawLabels) {
            painter.restore();
            return ink.translated(origin + anchor);
        }
    }
    painter.setPen(Qt::black);
    // Pixels get hinted text; a page gets the letters' outlines, so that a printed drawing
    // is paths only and the text of its sheet stays the sheet's own.
    const bool onPixels = painter.paintEngine()->type() == QPaintEngine::Raster;
    for (const auto& part : label->parts) {
        const auto* piece = std::get_if<LaidOutLabel::Piece>(&part);
        if (piece == nullptr) {
            painter.fillPath(std::get<QPainterPath>(part).translated(origin), Qt::black);
        } else if (!onPixels) {
            QPainterPath outline;
            outline.addText(piece->at + origin, label->fontOf(font, *piece), piece->text);
            painter.fillPath(outline, Qt::black);
        } else {
            painter.setFont(label->fontOf(font, *piece));
            painter.drawText(piece->at + origin, piece->text);
        }
    }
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

void setLabelWatchForTests(std::optional<LabelWatch> watch) {
    labelWatch() = std::move(watch);
}

}  // namespace drafting
