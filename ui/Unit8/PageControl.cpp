/*
 * Lays out, paints and hit-tests tabs in several rows, where the base tab bar knows a single one.
 * Everything follows from the caption widths: they are broken into rows at the parent's width, and
 * the rows are then turned so that the current tab's row is lowest. Painting and mouse presses
 * both use these rectangles, so a click meets the tab that is seen there. Nothing is cached; each
 * request computes the layout again from the captions, the font and the current tab.
 */
#include "ui/Unit8/PageControl.h"

#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace {

constexpr int TabPadding = 6;  // blank on either side of a caption
constexpr int BarMargin = 2;   // the first tab stands this far from the page's left edge

}  // namespace

MultiRowTabBar::MultiRowTabBar(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    setDrawBase(false);
    // A new current tab can move every row, so the whole bar is repainted and not just the two
    // tabs concerned.
    connect(this, &QTabBar::currentChanged, this, [this] { update(); });
}

int MultiRowTabBar::wrapWidth() const {
    // The parent's width is used because the bar's own width follows from sizeHint, which is
    // computed from this. A parent 450 wide gives 446 here, and sizeHint adds the margins back to
    // 450.
    return (parentWidget() != nullptr ? parentWidget()->width() : width()) - 2 * BarMargin;
}

std::vector<int> MultiRowTabBar::tabWidths() const {
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(count()));
    for (int index = 0; index < count(); ++index) {
        widths.push_back(fontMetrics().horizontalAdvance(tabText(index)) + 2 * TabPadding);
    }
    return widths;
}

int MultiRowTabBar::rowHeight() const {
    return fontMetrics().height() + 8;
}

std::vector<std::vector<int>> MultiRowTabBar::rows(const std::vector<int>& widths) const {
    std::vector<std::vector<int>> result;
    int used = 0;
    for (int index = 0; index < static_cast<int>(widths.size()); ++index) {
        const int width = widths[static_cast<std::size_t>(index)];
        // The first tab opens a row whatever its width, so no row is ever empty and a tab wider
        // than the bar stands alone. At a wrap width of 446, tabs of 200, 200 and 100 break before
        // the third, as 500 exceeds 446.
        if (result.empty() || used + width > wrapWidth()) {
            result.emplace_back();
            used = 0;
        }
        result.back().push_back(index);
        used += width;
    }
    return result;
}

int MultiRowTabBar::rowCount() const {
    return static_cast<int>(rows(tabWidths()).size());
}

std::vector<QRect> MultiRowTabBar::tabRects() const {
    const std::vector<int> widths = tabWidths();
    const std::vector<std::vector<int>> all = rows(widths);
    const int n = static_cast<int>(all.size());
    // Stays 0 when no tab is current, which puts the first row lowest.
    int currentRow = 0;
    for (int r = 0; r < n; ++r) {
        for (int tab : all[r]) {
            if (tab == currentIndex()) currentRow = r;
        }
    }
    // The rows turn round so that the current one comes last, just above the page.
    std::vector<QRect> rects(widths.size());
    for (int r = 0; r < n; ++r) {
        const int line = (r - currentRow - 1 + 2 * n) % n;
        int x = BarMargin;
        for (int tab : all[r]) {
            const int width = widths[static_cast<std::size_t>(tab)];
            rects[static_cast<std::size_t>(tab)] = QRect(x, line * rowHeight(), width, rowHeight());
            x += width;
        }
    }
    return rects;
}

QRect MultiRowTabBar::rowTabRect(int index) const {
    const std::vector<QRect> rects = tabRects();
    return index >= 0 && index < static_cast<int>(rects.size()) ? rects[static_cast<std::size_t>(index)]
                                                                 : QRect();
}

QSize MultiRowTabBar::sizeHint() const {
    return QSize(wrapWidth() + 2 * BarMargin, rowCount() * rowHeight());
}

// The same as the hint, so that a layout cannot squeeze rows away.
QSize MultiRowTabBar::minimumSizeHint() const {
    return sizeHint();
}

void MultiRowTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const std::vector<QRect> rects = tabRects();
    auto paintTab = [&](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        option.rect = rects[static_cast<std::size_t>(index)];
        // The style would fit the caption to the single-row place; each caption is
        // written whole in the middle of its own tab instead.
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        painter.drawItemText(option.rect, Qt::AlignCenter, option.palette, isTabEnabled(index),
                             tabText(index), QPalette::WindowText);
    };
    for (int index = 0; index < count(); ++index) {
        if (index != currentIndex()) paintTab(index);
    }
    if (currentIndex() >= 0) paintTab(currentIndex());  // over its neighbours
}

void MultiRowTabBar::mousePressEvent(QMouseEvent* event) {
    // The base handler is not called, as it would look for the tab in its own single-row layout.
    if (event->button() != Qt::LeftButton) return;
    const std::vector<QRect> rects = tabRects();
    for (int index = 0; index < count(); ++index) {
        if (isTabEnabled(index) && rects[static_cast<std::size_t>(index)].contains(event->position().toPoint())) {
            setCurrentIndex(index);
            return;
        }
    }
}

// The single-row dragging and hovering of the base class do not apply to rows.
void MultiRowTabBar::mouseMoveEvent(QMouseEvent*) {}
void MultiRowTabBar::mouseReleaseEvent(QMouseEvent*) {}

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    // Qt requires the bar to be set before any tab is added, hence in the constructor. The page
    // control as parent also gives the bar its wrap width.
    setTabBar(new MultiRowTabBar(this));
}
