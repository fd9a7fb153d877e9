#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <vector>

#include "drafting/Lettering.h"
#include "drawings/Drawing.h"
#include "drawings/Rendering.h"

// The labels of a drawing as its 1x render shows them: where each one's letters stand, and
// the render of the drawing's lines alone, to see what a label comes near.
struct DrawnLabel {
    QString markup;
    QRectF ink;  // the letters' box in the render's pixels
};

struct LabelledRender {
    std::vector<DrawnLabel> labels;
    QImage whole;      // the drawing as shown
    QImage linesOnly;  // the same drawing without its labels' letters
};

inline LabelledRender renderWithLabels(const drawings::Drawing& drawing) {
    LabelledRender render;
    drafting::setLabelWatchForTests(drafting::LabelWatch{
        [&](const QString& markup, const QRectF& ink) { render.labels.push_back({markup, ink}); },
        true});
    render.whole = drawings::renderDrawing(drawing);
    drafting::setLabelWatchForTests(
        drafting::LabelWatch{[](const QString&, const QRectF&) {}, false});
    render.linesOnly = drawings::renderDrawing(drawing);
    drafting::setLabelWatchForTests(std::nullopt);
    return render;
}

inline bool inkAt(const QImage& grey, int x, int y) {
    return x >= 0 && y >= 0 && x < grey.width() && y < grey.height() &&
           qGray(grey.pixel(x, y)) < 240;
}

// The pixels a label's letters darken: its box, grown by a pixel for antialiasing, where the
// whole drawing has ink and its lines alone do not.
inline QRect letterPixels(const LabelledRender& render, const DrawnLabel& label) {
    const QRect area = label.ink.toAlignedRect().adjusted(-1, -1, 1, 1);
    QRect letters;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (inkAt(render.whole, x, y) && !inkAt(render.linesOnly, x, y)) {
                letters |= QRect(x, y, 1, 1);
            }
        }
    }
    return letters;
}

// The fewest white pixels between a label's letters and any line of the drawing, looked for
// up to `reach` pixels around the letters.
inline int clearanceToLines(const LabelledRender& render, const DrawnLabel& label, int reach = 4) {
    const QRect letters = letterPixels(render, label);
    int nearest = reach + 1;
    for (int y = letters.top(); y <= letters.bottom(); ++y) {
        for (int x = letters.left(); x <= letters.right(); ++x) {
            if (!inkAt(render.whole, x, y) || inkAt(render.linesOnly, x, y)) continue;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (inkAt(render.linesOnly, x + dx, y + dy)) {
                        nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)) - 1);
                    }
                }
            }
        }
    }
    return nearest;
}
