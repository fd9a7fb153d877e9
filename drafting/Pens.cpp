#include "drafting/Pens.h"

namespace drafting {

QPen thickPen(double width) {
    return QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen thinPen() {
    return QPen(Qt::black, ThinWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Qt counts dash lengths in pen widths; the thin pens are 1 px wide, so these are pixels.
static QPen patternedPen(const QList<qreal>& pattern) {
    QPen pen = thinPen();
    pen.setDashPattern(pattern);
    return pen;
}

QPen dashDotPen() {
    return patternedPen({12, 2, 2, 2});
}

QPen dashedPen() {
    return patternedPen({5, 3});
}

}  // namespace drafting
