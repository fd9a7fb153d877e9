#pragma once

#include <QTabBar>
#include <QTabWidget>
#include <vector>

// A tab bar that wraps its tabs into rows: each tab as wide as its caption, the rows'
// right edges ragged, and the row holding the current tab next to the page.
class MultiRowTabBar : public QTabBar {
    Q_OBJECT
  public:
    explicit MultiRowTabBar(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where tab `index` lies in its row (tabRect knows a single row only).
    QRect rowTabRect(int index) const;
    int rowCount() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int wrapWidth() const;
    // Each caption measured once: the widths of the tabs in caption order.
    std::vector<int> tabWidths() const;
    int rowHeight() const;
    // The tabs of each row in caption order, the first row holding the first tabs.
    std::vector<std::vector<int>> rows(const std::vector<int>& widths) const;
    // Every tab's place, in caption order.
    std::vector<QRect> tabRects() const;
};

// The page control: a tab widget whose tabs stand in several rows.
class PageControl : public QTabWidget {
    Q_OBJECT
  public:
    explicit PageControl(QWidget* parent = nullptr);
};
