#include "ui/Unit8/ParameterList.h"

#include <QMouseEvent>
#include <QScrollArea>

#include "window/Fonts.h"
#include "window/Controls.h"

namespace {

struct Row {
    const char* caption;
    const char* text;
    int tab;  // 0 for Tab1
};

constexpr std::array<Row, 17> Rows = {{
    {"Label36", "1. Диаметр посадочного отверстия :", 0},
    {"Label74", "2. Радиальное биение буртиков :", 0},
    {"Label78", "3. Торцовое биение буртиков :", 1},
    {"Label75", "4. Радиальное биение по вершинам зубьев :", 1},
    {"Label97", "5. Профиль передней поверхности :", 2},
    {"Label98", "6. Разность соседних окружных шагов :", 3},
    {"Label82", "7. Накопленная погрешность окружного шага :", 4},
    {"Label87", "8. Направление стружечных канавок :", 5},
    {"Label88", "9. Профиль зуба  :", 5},
    {"Label89", "10. Толщина зуба :", 6},
    {"Label90", "11. Осевой шаг :", 6},
    {"Label91", "12. Накопленное отклонение шага ", 7},
    {"Label92", "13. Винтовая линия фрезы от зуба к зубу :", 8},
    {"Label94", "14. Винтовая линия фрезы на одном обороте :", 9},
    {"Label93", "15. Винтовая линия на трех оборотах :", 10},
    {"Label95", "16. Погрешность зацепления от зуба к зубу :", 11},
    {"Label96", "17. Погрешность зацепления :", 12},
}};

constexpr int RowStep = 17;
constexpr int ValueX = 380;
constexpr int TwelveSecondLineY = 210;

// Parameter 12 takes two lines, so the rows after it stand one step lower.
int rowY(int parameter) {
    return 6 + RowStep * (parameter <= 12 ? parameter - 1 : parameter);
}

const QFont& listFont() {
    static const QFont font = pixelFont(WindowFace, 13, true);
    return font;
}

CaptionLabel* addCaption(QWidget* parent, const char* name, QRect box, const char* text) {
    auto* caption = new CaptionLabel(QString::fromUtf8(text), parent);
    caption->setObjectName(QString::fromLatin1(name));
    caption->setFont(listFont());
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, Navy);
    caption->setPalette(palette);
    caption->setGeometry(box.x(), box.y(), box.width(), caption->sizeHint().height());
    return caption;
}

}  // namespace

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

ParameterList createParameterList(QWidget* window) {
    ParameterList list;
    list.box = new QScrollArea(window);
    list.box->setObjectName(QStringLiteral("ScrollBox1"));
    list.box->setGeometry(34, 325, 450, 149);
    list.box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.box->setFocusPolicy(Qt::StrongFocus);
    list.box->setWidgetResizable(true);

    auto* content = new QWidget;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const int parameter = static_cast<int>(i) + 1;
        const int y = rowY(parameter);
        list.captions.push_back(
            {addCaption(content, Rows[i].caption, QRect(8, y, 369, 0), Rows[i].text), Rows[i].tab});
        const QByteArray valueName = "xd" + QByteArray::number(parameter);
        const int valueY = parameter == 12 ? TwelveSecondLineY : y;
        list.values[i] =
            addLabel(content, valueName.constData(), ValueX, valueY, QString(), listFont(), Purple);
    }
    list.captions.push_back({addCaption(content, "Label99", QRect(32, TwelveSecondLineY, 345, 0),
                                        "на длине  любых трех шагов :"),
                             7});
    content->setMinimumHeight(rowY(17) + RowStep + 6);
    list.box->setWidget(content);
    return list;
}
