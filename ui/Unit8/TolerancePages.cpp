/*
 * Builds the tab sheets and works out where each value label stands. The grouping comes from the
 * sheet numbers in ToleranceParameters, while the table here adds the drawings and the padding of
 * the tab captions; compile-time checks hold the two together. createTolerancePages makes all the
 * pages first, then adds a title and a formula per parameter and returns the value labels in
 * parameter order. placeOf decides left, right or middle for the titles, the formulas and
 * valuePlace alike, so a label moved later stays in line with its formula.
 */
#include "ui/Unit8/TolerancePages.h"

#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <algorithm>
#include <iterator>
#include <ranges>

#include "ui/Unit8/SignStyle.h"
#include "ui/common/PictureControls.h"
#include "window/Controls.h"
#include "window/Fonts.h"
#include "wording/ToleranceWords.h"

namespace {

using design::ToleranceParameter;
using design::ToleranceParameters;

// Where a parameter stands on its sheet: under the left or the right drawing, or in
// the middle under both.
enum class Place { Left, Right, Middle };

// Coordinates are pixels within the tab page. The raised point lies 13 pixels higher than the
// number's, and 13 pixels further right for Left and Right, 7 for Middle.
struct PlaceLayout {
    int left;  // the title's box
    int width;
    QPoint number;  // the value label holding a number
    QPoint raised;  // the value label holding "_"
};

const PlaceLayout& layoutOf(Place place) {
    // The rows stand in the order of Place, whose value is the index. The left and right boxes
    // start at 0 and 211, like the two drawings above them, and the middle box spans both: 211 +
    // 206 = 417.
    static const std::array<PlaceLayout, 3> layouts = {{
        {0, 206, {121, 171}, {134, 158}},
        {211, 206, {332, 171}, {345, 158}},
        {0, 417, {223, 171}, {230, 158}},
    }};
    return layouts[static_cast<int>(place)];
}

// The tab sheets follow the parameters: the last parameter's sheet is the last sheet.
constexpr int SheetCount = std::ranges::rbegin(ToleranceParameters)->sheet + 1;

constexpr int countOnSheet(int sheet) {
    return static_cast<int>(
        std::ranges::count(ToleranceParameters, sheet, &ToleranceParameter::sheet));
}

// SheetCount is taken from the last parameter, which holds only if the sheet numbers rise from 0.
// Sorting also keeps the two parameters of a shared sheet next to each other.
static_assert(std::ranges::is_sorted(ToleranceParameters, {}, &ToleranceParameter::sheet) &&
                  ToleranceParameters[0].sheet == 0,
              "the sheets follow the order of the parameters from Tab1 on");
// A count of 0 would mean a gap in the sheet numbers and an empty tab; a third parameter would
// have no place in the layout.
static_assert(std::ranges::all_of(std::views::iota(0, SheetCount),
                                  [](int sheet) {
                                      return countOnSheet(sheet) == 1 || countOnSheet(sheet) == 2;
                                  }),
              "every sheet shows one parameter or two");

// A tab sheet: its caption names its parameters, then come blanks that widen its tab.
struct Sheet {
    int blanks;
    const char* leftPicture;
    const char* rightPicture;  // nullptr: one drawing in the middle
};

// The position in this table is the sheet number. Drawings are counted apart from parameters: a
// sheet with two drawings can carry a single parameter, which then stands in the middle under
// both.
constexpr Sheet Sheets[] = {
    {10, "Ch1", "Image2"},     {9, "Image1", "Image3"},   {11, "Image4", "Image5"},
    {12, "Image6", "Image7"},  {12, "Image8", "Image9"},  {8, "Image10", "Image11"},
    {2, "Image12", "Image13"}, {0, "Image14", nullptr},   {0, "Image15", "Image16"},
    {0, "Image17", "Image18"}, {0, "Image19", "Image20"}, {0, "Image21", "Image22"},
    {0, "Image23", "Image24"},
};
static_assert(static_cast<int>(std::size(Sheets)) == SheetCount,
              "the drawings and the caption of every sheet");

// Alone on its sheet a parameter stands in the middle; two stand left and right in their order.
Place placeOf(const ToleranceParameter& parameter) {
    // With two parameters on the sheet, the first is recognised by its address, not by its
    // contents. The argument must therefore be an element of ToleranceParameters itself; a copy of
    // a left parameter would be placed on the right.
    if (countOnSheet(parameter.sheet) == 1) return Place::Middle;
    const ToleranceParameter& first =
        *std::ranges::find(ToleranceParameters, parameter.sheet, &ToleranceParameter::sheet);
    return &first == &parameter ? Place::Left : Place::Right;
}

const QFont& titleFont() {
    // Built on the first call and then shared by the titles, so no font is made during static
    // initialisation.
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

// The caption names the sheet's parameters: "8, 9".
QString sheetCaption(int sheet) {
    QStringList numbers;
    for (const ToleranceParameter& parameter : ToleranceParameters) {
        if (parameter.sheet == sheet) numbers << QString::number(parameter.number);
    }
    return numbers.join(QStringLiteral(", "));
}

// Sheet numbers count from 0 but object names from 1, so sheet 0 is "Tab1". The page is made
// without a parent and passes to the tab widget in addTab. Sheets must be added in ascending
// order, since the tab's index is then the sheet number.
QWidget* addSheet(QTabWidget* pages, int index) {
    const Sheet& sheet = Sheets[index];
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Tab%1").arg(index + 1));
    if (sheet.rightPicture != nullptr) {
        addDrawing(page, sheet.leftPicture, 0);
        addDrawing(page, sheet.rightPicture, 211);
    } else {
        addDrawing(page, sheet.leftPicture, 97);
    }
    pages->addTab(page, sheetCaption(index) + QString(sheet.blanks, u' '));
    return page;
}

void addTitle(QWidget* page, const ToleranceParameter& parameter) {
    const PlaceLayout& layout = layoutOf(placeOf(parameter));
    const QByteArray name = "Title" + QByteArray::number(parameter.number);
    const wording::ToleranceTexts& texts = wording::textsOf(parameter);
    const int firstLine = texts.secondTitle != nullptr ? 4 : 20;
    addCentredLabel(page, name.constData(), QRect(layout.left, firstLine, layout.width, 16),
                    wording::toleranceWordsKept(texts.title), titleFont(), Navy);
    if (texts.secondTitle != nullptr) {
        addCentredLabel(page, (name + "b").constData(), QRect(layout.left, 20, layout.width, 16),
                        wording::toleranceWordsKept(texts.secondTitle), titleFont(), Navy);
    }
}

// The formula is set from its value leftwards, each part on the value's baseline but
// the subscript, which hangs below it.
QLabel* addFormula(QWidget* page, const ToleranceParameter& parameter) {
    const QPoint valueAt = layoutOf(placeOf(parameter)).number;
    const QByteArray suffix = QByteArray::number(parameter.number);
    // The right edge of the next part to be set. For a left parameter it starts at 121 - 4 = 117;
    // a sign 20 pixels wide would then stand at 97 and leave 95 as the edge for "=".
    int right = valueAt.x() - 4;
    auto addPart = [&](const char* name, int top, const char* text, const QFont& font,
                       const QColor& colour) {
        // The part is created at x = 0 and moved afterwards, because its width is known only once
        // the label has its text and font.
        QLabel* part = addLabel(page, (name + suffix).constData(), 0, top, QString::fromUtf8(text),
                                font, colour);
        part->move(right - part->width(), top);
        right = part->x() - 2;
    };
    const SignStyle sign = signStyle(parameter.sign);
    // Without a sign nothing is reserved for it, and "=" moves up to the value.
    if (sign.text != nullptr) {
        addPart("Sign", sign.top, sign.text, pixelFont(WindowFace, sign.pixels, true), Purple);
    }
    addPart("Equals", 171, "=", pixelFont(WindowFace, 32, true), Navy);
    // Widens the gap between the subscript and "=" from 2 to 4 pixels.
    right -= 2;
    // One Greek letter anywhere in the subscript switches the whole subscript to the Greek face.
    const bool greek = QString::fromUtf8(parameter.subscript).contains(QRegularExpression(
        QStringLiteral("\\p{Greek}")));
    addPart("Subscript", 189, parameter.subscript,
            pixelFont(greek ? GreekLetterFace : ArialFace, 21, true), Navy);
    // The symbol "f" is set larger, at 48 pixels instead of 40, and starts 5 pixels higher.
    const bool small = QString::fromUtf8(parameter.symbol) != QStringLiteral("f");
    addPart("Symbol", small ? 164 : 159, parameter.symbol, pixelFont(ArialFace, small ? 40 : 48),
            Navy);
    // Placed as for a number. When the value is missing only this label moves; the rest of the
    // formula stays where it was set.
    return addLabel(page, parameter.valueName, valueAt.x(), valueAt.y(), QString(),
                    pixelFont(WindowFace, 32, true), Purple);
}

}  // namespace

SheetValueLabels createTolerancePages(QTabWidget* pages) {
    // Parameters refer to pages by sheet number, so every page must exist before the second loop
    // looks one up.
    std::array<QWidget*, SheetCount> sheets{};
    for (int i = 0; i < SheetCount; ++i) sheets[i] = addSheet(pages, i);

    SheetValueLabels values{};
    for (std::size_t i = 0; i < std::size(ToleranceParameters); ++i) {
        const ToleranceParameter& parameter = ToleranceParameters[i];
        addTitle(sheets[parameter.sheet], parameter);
        values[i] = addFormula(sheets[parameter.sheet], parameter);
    }
    return values;
}

QPoint valuePlace(const design::ToleranceParameter& parameter, bool present) {
    const PlaceLayout& layout = layoutOf(placeOf(parameter));
    return present ? layout.number : layout.raised;
}
