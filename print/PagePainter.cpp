#include "print/PagePainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "drawings/Rendering.h"
#include "print/Canvas.h"
#include "print/Typefaces.h"

namespace print {

namespace {

// Under the painter's scale one unit is a printer pixel; the point size is chosen so
// that the font, resolved at the device's resolution, measures its points there.
QFont pageFont(const PageFont& font, const QPaintDevice& device) {
    QFont result(installedFace(font.face));
    result.setBold(font.bold);
    result.setPointSizeF(font.points * PrinterPixelsPerInch / device.logicalDpiY());
    // Unhinted advances keep a text's width the same on every device.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

// The page's fonts on its device, each made and measured once: a sheet has a few fonts and
// a hundred texts, and placing a Greek letter measures every row.
class PageFonts {
  public:
    struct Resolved {
        QFont font;
        QFontMetricsF metrics;
    };

    explicit PageFonts(const QPaintDevice& device) : device_(device) {}

    const Resolved& of(const PageFont& font) {
        for (const auto& [asked, resolved] : known_) {
            if (asked == font) return resolved;
        }
        QFont made = pageFont(font, device_);
        QFontMetricsF metrics(made, &device_);
        return known_.emplace_back(font, Resolved{std::move(made), std::move(metrics)}).second;
    }

  private:
    const QPaintDevice& device_;
    std::deque<std::pair<PageFont, Resolved>> known_;
};

// The sheets place a Greek letter by the cell of the Symbol face, which is taller than
// its stand-in's, over the blanks of a row label; it is set on the baseline of the row
// whose cell holds the middle of its own.
const PageText* rowOf(const Page& page, const PageText& greek, PageFonts& fonts) {
    const double middle = greek.at.y() + fonts.of(greek.font).metrics.height() / 2;
    for (const PageItem& item : page) {
        const auto* row = std::get_if<PageText>(&item);
        if (row == nullptr || row->font.face == GreekFace) continue;
        const double height = fonts.of(row->font).metrics.height();
        if (middle >= row->at.y() && middle < row->at.y() + height) return row;
    }
    return nullptr;
}

// A text of the page as painted: where its cell lies and where its baseline runs.
struct Placed {
    const PageText* text;
    QFont font;
    QRectF cell;
    double baseline;
};

// `line` the text of the row a Greek letter is set on, found by rowOf; none for a text on
// its own baseline.
Placed place(const PageText& text, const PageText* line, PageFonts& fonts) {
    const PageFonts::Resolved& own = fonts.of(text.font);
    const QFontMetricsF& metrics = own.metrics;
    const double baseline = line != nullptr ? line->at.y() + fonts.of(line->font).metrics.ascent()
                                            : text.at.y() + metrics.ascent();
    return {&text, own.font,
            QRectF(QPointF(text.at.x(), baseline - metrics.ascent()),
                   QSizeF(metrics.horizontalAdvance(text.text), metrics.height())),
            baseline};
}

Placed place(const PageText& text, const Page& page, PageFonts& fonts) {
    return place(text, text.font.face == GreekFace ? rowOf(page, text, fonts) : nullptr, fonts);
}

// The texts of one line of the page, each Greek letter with the text of its row that it
// stands in or follows. A copied line reads in the order of its texts in the page, so the
// letter is painted in its place among them: "головки ρao, мм", not "головки ao, мм" and a
// "ρ" at the end of the page.
struct GreekInRow {
    const PageText* row;
    Placed greek;
};

std::vector<GreekInRow> greekLettersInRows(const Page& page, PageFonts& fonts) {
    std::vector<GreekInRow> found;
    for (const PageItem& item : page) {
        const auto* greek = std::get_if<PageText>(&item);
        if (greek == nullptr || greek->font.face != GreekFace) continue;
        const PageText* line = rowOf(page, *greek, fonts);
        if (line == nullptr) continue;
        // Of the texts on that line, the last that begins at or before the letter.
        const PageText* row = nullptr;
        for (const PageItem& other : page) {
            const auto* text = std::get_if<PageText>(&other);
            if (text == nullptr || text->font.face == GreekFace || text->at.y() != line->at.y())
                continue;
            if (text->at.x() <= greek->at.x() && (row == nullptr || text->at.x() > row->at.x()))
                row = text;
        }
        if (row != nullptr) found.push_back({row, place(*greek, line, fonts)});
    }
    return found;
}

void drawPiece(QPainter& painter, const Placed& text, double x, const QString& piece) {
    if (piece.isEmpty()) return;
    painter.setFont(text.font);
    painter.drawText(QPointF(x, text.baseline), piece);
}

// A row with the Greek letters that stand in its blanks or follow it: every cell white
// first, then the row's letters up to each Greek letter, the letter, and the rest.
void paintRow(QPainter& painter, const Placed& row, std::vector<Placed> greeks) {
    std::sort(greeks.begin(), greeks.end(),
              [](const Placed& a, const Placed& b) { return a.cell.left() < b.cell.left(); });
    painter.fillRect(row.cell, Qt::white);
    for (const Placed& greek : greeks) painter.fillRect(greek.cell, Qt::white);
    const QString& text = row.text->text;
    const QFontMetricsF metrics(row.font, painter.device());
    const auto startOf = [&](qsizetype i) {
        return row.cell.left() + metrics.horizontalAdvance(text.left(i));
    };
    qsizetype from = 0;
    for (const Placed& greek : greeks) {
        // The row's letters that end before the Greek letter's cell; the blanks under it
        // are left out, so the line reads with one blank on either side of the letter.
        qsizetype upTo = from;
        while (upTo < text.size() && startOf(upTo + 1) <= greek.cell.left() + 0.5) ++upTo;
        drawPiece(painter, row, startOf(from), text.mid(from, upTo - from));
        drawPiece(painter, greek, greek.cell.left(), greek.text->text);
        from = upTo;
        while (from < text.size() && text[from].isSpace() && startOf(from) < greek.cell.right())
            ++from;
    }
    drawPiece(painter, row, startOf(from), text.mid(from));
}

}  // namespace

void paintPage(QPainter& painter, const Page& page) {
    const QPaintDevice& device = *painter.device();
    painter.save();
    painter.scale(device.logicalDpiX() / PrinterPixelsPerInch,
                  device.logicalDpiY() / PrinterPixelsPerInch);
    PageFonts fonts(device);
    const std::vector<GreekInRow> greekLetters = greekLettersInRows(page, fonts);
    for (const PageItem& item : page) {
        if (const auto* text = std::get_if<PageText>(&item)) {
            std::vector<Placed> greeks;
            bool inRow = false;
            for (const GreekInRow& greek : greekLetters) {
                if (greek.row == text) greeks.push_back(greek.greek);
                inRow = inRow || greek.greek.text == text;
            }
            if (!inRow) paintRow(painter, place(*text, page, fonts), std::move(greeks));
        } else {
            // Opaque as a picture is: the rectangle is white paper under the lines.
            const auto& drawing = std::get<PageDrawing>(item);
            painter.fillRect(drawing.target, Qt::white);
            drawings::paintDrawing(painter, drawing.drawing, drawing.target);
        }
    }
    painter.restore();
}

}  // namespace print
