#include "ui/Unit8/TolerancePages.h"

#include <QLabel>
#include <QTabWidget>

#include "window/Fonts.h"
#include "window/Controls.h"
#include "ui/common/PictureControls.h"

namespace {

// Where a parameter stands on its sheet: under the left or the right drawing, or in
// the middle under both.
enum class Place { Left, Right, Middle };

struct PlaceLayout {
    int left;  // the title's box
    int width;
    QPoint number;  // the value label holding a number
    QPoint raised;  // the value label holding "_"
};

const PlaceLayout& layoutOf(Place place) {
    static const std::array<PlaceLayout, 3> layouts = {{
        {0, 206, {121, 171}, {134, 158}},
        {211, 206, {332, 171}, {345, 158}},
        {0, 417, {223, 171}, {230, 158}},
    }};
    return layouts[static_cast<int>(place)];
}

struct Sheet {
    const char* name;
    const char* caption;  // without its trailing blanks
    int blanks;
    const char* leftPicture;
    const char* rightPicture;  // nullptr: one drawing in the middle
};

constexpr std::array<Sheet, 13> Sheets = {{
    {"Tab1", "1, 2", 10, "Ch1", "Image2"},
    {"Tab2", "3, 4", 9, "Image1", "Image3"},
    {"Tab3", "5", 11, "Image4", "Image5"},
    {"Tab4", "6", 12, "Image6", "Image7"},
    {"Tab5", "7", 12, "Image8", "Image9"},
    {"Tab6", "8, 9", 8, "Image10", "Image11"},
    {"Tab7", "10, 11", 2, "Image12", "Image13"},
    {"Tab8", "12", 0, "Image14", nullptr},
    {"Tab9", "13", 0, "Image15", "Image16"},
    {"Tab10", "14", 0, "Image17", "Image18"},
    {"Tab11", "15", 0, "Image19", "Image20"},
    {"Tab12", "16", 0, "Image21", "Image22"},
    {"Tab13", "17", 0, "Image23", "Image24"},
}};

// A parameter's title and formula: symbol, subscript, "=", the optional sign, value.
struct Formula {
    int sheet;  // index into Sheets
    Place place;
    const char* title;
    const char* secondTitle;  // nullptr: a one-line title
    const char* symbol;
    const char* subscript;
    const char* sign;  // nullptr: none
    const char* valueName;
};

constexpr std::array<Formula, 17> Formulas = {{
    {0, Place::Left, "1. Диаметр посадочного ", "отверстия", "f", "d", nullptr, "L11"},
    {0, Place::Right, "2. Радиальное биение", "буртиков", "f", "y", nullptr, "LDP2"},
    {1, Place::Left, "3. Торцовое биение", "буртиков", "f", "t", nullptr, "LDP3"},
    {1, Place::Right, "4. Радиальное биение", "по вершинам зубьев", "f", "rda", nullptr, "LDP4"},
    {2, Place::Middle, "5. Профиль передней поверхности", nullptr, "f", "γ", nullptr, "LDP5"},
    {3, Place::Middle, "6. Разность соседних окружных шагов", nullptr, "f", "uo", nullptr, "LDP6"},
    {4, Place::Middle, "7. Накопленная погрешность окружного шага", " стружечных канавок", "F",
     "P0", nullptr, "LDP7"},
    {5, Place::Left, "8. Направление стру-", "жечных  канавок", "f", "x", "±", "LDP8"},
    {5, Place::Right, "9. Профиль зуба", nullptr, "f", "f0", nullptr, "LDP9"},
    {6, Place::Left, "10. Толщина зуба", nullptr, "T", "s0", "-", "LDP10"},
    {6, Place::Right, "11. Осевой шаг", nullptr, "f", "px0", nullptr, "LDP11"},
    {7, Place::Middle, "12. Накопленное отклонение  шага на длине ", "любых трех  шагов", "f",
     "px30", nullptr, "LDP12"},
    {8, Place::Middle, "13. Винтовая линия фрезы от зуба к зубу", nullptr, "f", "h10", nullptr,
     "LDP13"},
    {9, Place::Middle, "14. Винтовая линия фрезы на одном обороте", nullptr, "f", "h0", nullptr,
     "LDP14"},
    {10, Place::Middle, "15. Винтовая линия на трех  оборотах", nullptr, "f", "h30", nullptr,
     "LDP15"},
    {11, Place::Middle, "16. Погрешность зацепления от зуба к зубу", nullptr, "F", "Pb10", nullptr,
     "LDP16"},
    {12, Place::Middle, "17. Погрешность зазепления", nullptr, "F", "Pb0", nullptr, "LDP17"},
}};

const QFont& titleFont() {
    static const QFont font = pixelFont(WindowFace, 13, true);
    return font;
}

// A drawing frame: the picture in its lowered bevel, 3 pixels in.
void addDrawing(QWidget* page, const char* picture, int left) {
    addBevel(page, "Bevel", QRect(left, 39, 206, 123));
    const QString name = QStringLiteral("tolerance/") + QString::fromLatin1(picture);
    new DrawingPicture(page, picture, QRect(left + 3, 42, 200, 117),
                       drawings::registeredDrawing(name));
}

QWidget* addSheet(QTabWidget* pages, const Sheet& sheet) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(sheet.name));
    if (sheet.rightPicture != nullptr) {
        addDrawing(page, sheet.leftPicture, 0);
        addDrawing(page, sheet.rightPicture, 211);
    } else {
        addDrawing(page, sheet.leftPicture, 97);
    }
    pages->addTab(page, QString::fromUtf8(sheet.caption) + QString(sheet.blanks, u' '));
    return page;
}

void addTitle(QWidget* page, const Formula& formula, int number) {
    const PlaceLayout& layout = layoutOf(formula.place);
    const QByteArray name = "Title" + QByteArray::number(number);
    const int firstLine = formula.secondTitle != nullptr ? 4 : 20;
    addCentredLabel(page, name.constData(), QRect(layout.left, firstLine, layout.width, 16),
                    QString::fromUtf8(formula.title), titleFont(), Navy);
    if (formula.secondTitle != nullptr) {
        addCentredLabel(page, (name + "b").constData(), QRect(layout.left, 20, layout.width, 16),
                        QString::fromUtf8(formula.secondTitle), titleFont(), Navy);
    }
}

// The formula is set from its value leftwards, each part on the value's baseline but
// the subscript, which hangs below it.
QLabel* addFormula(QWidget* page, const Formula& formula, int number) {
    const QPoint valueAt = layoutOf(formula.place).number;
    const QByteArray suffix = QByteArray::number(number);
    int right = valueAt.x() - 4;
    auto addPart = [&](const char* name, int top, const char* text, const QFont& font,
                       const QColor& colour) {
        QLabel* part = addLabel(page, (name + suffix).constData(), 0, top, QString::fromUtf8(text),
                                font, colour);
        part->move(right - part->width(), top);
        right = part->x() - 2;
    };
    if (formula.sign != nullptr) {
        const bool plusMinus = QString::fromUtf8(formula.sign) == QStringLiteral("±");
        addPart("Sign", plusMinus ? 178 : 171, formula.sign,
                pixelFont(WindowFace, plusMinus ? 24 : 32, true), Purple);
    }
    addPart("Equals", 171, "=", pixelFont(WindowFace, 32, true), Navy);
    right -= 2;
    addPart("Subscript", 189, formula.subscript, pixelFont(ArialFace, 21, true), Navy);
    const bool small = QString::fromUtf8(formula.symbol) != QStringLiteral("f");
    addPart("Symbol", small ? 164 : 159, formula.symbol, pixelFont(ArialFace, small ? 40 : 48),
            Navy);
    return addLabel(page, formula.valueName, valueAt.x(), valueAt.y(), QString(),
                    pixelFont(WindowFace, 32, true), Purple);
}

}  // namespace

std::array<QLabel*, 17> createTolerancePages(QTabWidget* pages) {
    std::array<QWidget*, 13> sheets{};
    for (std::size_t i = 0; i < Sheets.size(); ++i) sheets[i] = addSheet(pages, Sheets[i]);

    std::array<QLabel*, 17> values{};
    for (std::size_t i = 0; i < Formulas.size(); ++i) {
        const Formula& formula = Formulas[i];
        const int number = static_cast<int>(i) + 1;
        addTitle(sheets[formula.sheet], formula, number);
        values[i] = addFormula(sheets[formula.sheet], formula, number);
    }
    return values;
}

QPoint valuePlace(int parameter, bool present) {
    const PlaceLayout& layout = layoutOf(Formulas[parameter - 1].place);
    return present ? layout.number : layout.raised;
}
