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
    connect(this, &QTabBar::currentChanged, this, [this] { update(); });
}

int MultiRowTabBar::wrapWidth() const {
    return (parentWidget() != nullptr ? parentWidget()->width() : width()) - 2 * BarMargin;
}

int MultiRowTabBar::tabWidth(int index) const {
    return fontMetrics().horizontalAdvance(tabText(index)) + 2 * TabPadding;
}

int MultiRowTabBar::rowHeight() const {
    return fontMetrics().height() + 8;
}

std::vector<std::vector<int>> MultiRowTabBar::rows() const {
    std::vector<std::vector<int>> result;
    int used = 0;
    for (int index = 0; index < count(); ++index) {
        const int width = tabWidth(index);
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
    return static_cast<int>(rows().size());
}

QRect MultiRowTabBar::rowTabRect(int index) const {
    const std::vector<std::vector<int>> all = rows();
    const int n = static_cast<int>(all.size());
    int currentRow = 0;
    for (int r = 0; r < n; ++r) {
        for (int tab : all[r]) {
            if (tab == currentIndex()) currentRow = r;
        }
    }
    // The rows turn round so that the current one comes last, just above the page.
    for (int r = 0; r < n; ++r) {
        const int line = (r - currentRow - 1 + 2 * n) % n;
        int x = BarMargin;
        for (int tab : all[r]) {
            if (tab == index) return QRect(x, line * rowHeight(), tabWidth(tab), rowHeight());
            x += tabWidth(tab);
        }
    }
    return {};
}

QSize MultiRowTabBar::sizeHint() const {
    return QSize(wrapWidth() + 2 * BarMargin, rowCount() * rowHeight());
}

QSize MultiRowTabBar::minimumSizeHint() const {
    return sizeHint();
}

void MultiRowTabBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    auto paintTab = [&](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        option.rect = rowTabRect(index);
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
    if (event->button() != Qt::LeftButton) return;
    for (int index = 0; index < count(); ++index) {
        if (isTabEnabled(index) && rowTabRect(index).contains(event->position().toPoint())) {
            setCurrentIndex(index);
            return;
        }
    }
}

// The single-row dragging and hovering of the base class do not apply to rows.
void MultiRowTabBar::mouseMoveEvent(QMouseEvent*) {}
void MultiRowTabBar::mouseReleaseEvent(QMouseEvent*) {}

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new MultiRowTabBar(this));
}
