/*
 * Shows the recommended roughness and cutting data for the current design and prints or saves them
 * as a sheet. The constructor builds the labels once; each activation selects the values into the
 * program's shared roughness record and then fills the labels from it. A change of language only
 * refills the labels, without a new selection. The sheet reads the same record, so it carries what
 * was selected last.
 */
#include "ui/Unit7/TForm7.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "sheets/DocumentNames.h"
#include "sheets/RoughnessRows.h"
#include "sheets/RoughnessSheet.h"
#include "ui/common/ResultRows.h"
#include "ui/common/SheetSaving.h"
#include "window/Controls.h"
#include "window/Fonts.h"
#include "window/ButtonWords.h"
#include "window/Handlers.h"
#include "wording/Numbers.h"

namespace {

// The font is built on the first call and then shared, so none is created during static
// initialisation, before the application object exists.
const QFont& rowFont() {
    static const QFont font = pixelFont(WindowFace, 13);
    return font;
}

const QFont& headingFont() {
    static const QFont font = pixelFont(WindowFace, 16, true);
    return font;
}

QLabel* addValue(QWidget* parent, const char* name, int x, int y, const QString& text = {}) {
    return addLabel(parent, name, x, y, text, rowFont(), Navy);
}

}  // namespace

// The base class is built before program_ is set, so it takes the window list from the parameter.
TForm7::TForm7(Program& program, QWidget* parent)
    : ProgramWindow(program.windows, CalculatorCaption, QSize(514, 519), parent),
      program_(program) {
    createRoughnessBlock();
    createCuttingBlock();

    auto* button1 =
        addButton(this, "Button1", QRect(89, 465, 110, 25), CancelWords, font());
    auto* button2 =
        addButton(this, "Button2", QRect(300, 465, 110, 25), PrintWords, font());
    connectHandler(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Saving runs the same printSheet as the print button, only on the canvas it is handed.
    addSaveSheetAction(*this, RoughnessSheetName,
                       [this](print::Canvas& canvas) { printSheet(canvas); });
}

void TForm7::createRoughnessBlock() {
    auto* title =
        addLabel(this, "Label1", 70, 17,
                 wording::words("TForm7", "Шероховатость поверхностей фрезы   (мкм)"), headingFont());
    title->resize(376, 20);

    roughness_ =
        addResultRows(this, RoughnessRows, {33, 438, rowFont(), Qt::black, rowFont(), Navy});
}

void TForm7::createCuttingBlock() {
    addLabel(this, "Label8", 118, 250, wording::words("TForm7", "Рекомендуемые режимы резанья"),
             headingFont());
    addLabel(this, "Label9", 33, 284, wording::words("TForm7", "Обрабатываемый материал  "),
             rowFont());
    RR1 = addValue(this, "RR1", 404, 284);
    // The column heads stand in their value labels from the start.
    const design::RoughnessAndCutting none;
    for (const CuttingRow& row : CuttingRows) {
        addLabel(this, row.captionName, 33, row.top, row.caption, rowFont());
        for (const CuttingColumn& column : {row.left, row.right}) {
            // The labels are stored row by row, left before right. showInNewLanguage walks them in
            // this order, so the two loops have to stay alike.
            cutting_.push_back(addValue(this, column.valueName, column.x, row.top,
                                        wording::shownValue(column.value(none, numtext::Medium::Screen))));
        }
    }

    // The column rule: a line along the right edge of its 2-pixel box.
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(438, 305, 2, 60);
}

void TForm7::formActivate() {
    const design::HobDesign& record = program_.design;
    design::RoughnessAndCutting& values = program_.roughness;
    // Both selections write into the shared record and must be done before the labels are filled
    // from it.
    design::SelectCuttingData(record, values);
    design::SelectRoughness(record, values);
    showInNewLanguage();
}

void TForm7::showInNewLanguage() {
    const design::RoughnessAndCutting& values = program_.roughness;
    setLabelText(RR1, wording::shownValue(program_.design.WheelMaterial));
    // Moves on one label per column without checking for the end; it relies on createCuttingBlock
    // having made exactly one label for each column of CuttingRows.
    auto label = cutting_.begin();
    for (const CuttingRow& row : CuttingRows) {
        for (const CuttingColumn& column : {row.left, row.right}) {
            setLabelText(*label++, wording::shownValue(column.value(values, numtext::Medium::Screen)));
        }
    }
    showResultRows(roughness_, RoughnessRows, values);
}

void TForm7::Button1Click() {
    closeWindow();
}

void TForm7::Button2Click() {
    printSheet(program_.canvas());
}

void TForm7::printSheet(print::Canvas& canvas) {
    // The document gets its name before printRoughnessSheet begins it.
    canvas.nameDocument(designDocument(RoughnessSheetName, program_.design));
    printRoughnessSheet(canvas, program_.printCursor, program_.roughness);
}
