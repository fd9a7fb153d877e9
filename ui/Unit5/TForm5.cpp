/*
 * Shows the calculated tooth profile in two columns, normal section on the left and axial section
 * on the right, each above its drawing. Every activation recalculates the shared design record,
 * then fills both sets of labels from it. Printing, saving the sheet and saving the profile read
 * the same record, so they follow the latest calculation. The constructor builds the widgets first
 * and adds the context menu entries last.
 */
#include "ui/Unit5/TForm5.h"

#include <QLabel>
#include <QPushButton>

#include "sheets/DocumentNames.h"
#include "sheets/ToothProfileRows.h"
#include "sheets/ToothProfileSheet.h"
#include "ui/Unit5/ProfileSaveActions.h"
#include "ui/common/ChainCancel.h"
#include "ui/common/DegreeMark.h"
#include "ui/common/PictureControls.h"
#include "ui/common/ResultRows.h"
#include "ui/common/SheetSaving.h"
#include "ui/common/WheelRun.h"
#include "window/Controls.h"
#include "window/Fonts.h"
#include "window/ButtonWords.h"
#include "window/Handlers.h"
#include "window/KeptTexts.h"

namespace {

// Captions in the window text colour, values in navy; the normal section on the
// left, the axial section on the right.
RowLook sectionLook(int captionX, int valueX) {
    const QFont rowFont = pixelFont(WindowFace, 13);
    return {captionX, valueX, rowFont, Qt::black, rowFont, Navy, true};
}

// The degree mark after the two-digit degrees of a flank angle.
void addDegreeSign(QWidget* parent, const char* name, int y) {
    // The axial values start at x = 466, so a mark at 481 leaves 15 pixels for the digits before
    // it. The height y has to match the row it belongs to.
    QLabel* sign = addDegreeMark(parent, name, 481, y, QStringLiteral("о"));
    // The Russian window raises a Cyrillic "о" as the degree mark, another language its own.
    setWords(sign, wording::words("TForm5", "о"));
    // Only the width is fixed at 6 pixels; the height stays as it was.
    sign->resize(6, sign->height());
}

}  // namespace

TForm5::TForm5(Program& program, QWidget* parent)
    : ProgramWindow(program.windows, CalculatorCaption, QSize(514, 519), parent),
      program_(program) {
    createHeadings();
    createRows();
    // The marks are added after the rows, so they are stacked above the value labels they may
    // overlap.
    addDegreeSign(this, "Label13", 91);
    addDegreeSign(this, "Label14", 112);
    createDrawings();
    createButtons();
    addSaveSheetAction(*this, ToothProfileSheetName,
                       [this](print::Canvas& canvas) { printSheet(canvas); });
    // The record is handed over by reference, and it is the object that formActivate recalculates,
    // so the menu entries save its current contents and not those at construction.
    addProfileSaveActions(*this, program_.design);
    addContextEntry(*this, "WheelWindow", WheelEntryText, [this] { emit wheelRequested(); });
}

void TForm5::createHeadings() {
    addLabel(this, "Label1", 133, 8, wording::words("TForm5", "Размеры профиля зубьев :"),
             pixelFont(WindowFace, 16, true));
    const QFont sectionFont = pixelFont(WindowFace, 13, true);
    addLabel(this, "Label2", 8, 46, wording::words("TForm5", "- в нормальном сечении"),
             sectionFont, Navy);
    addLabel(this, "Label7", 267, 46, wording::words("TForm5", "- в осевом сечении"), sectionFont,
             Navy);
}

void TForm5::createRows() {
    // Each set of labels belongs to its own table, and showInNewLanguage must fill it from that
    // same table. The columns start at 17 and 277, with their values at 230 and 466.
    normalValues_ = addResultRows(this, NormalSectionRows, sectionLook(17, 230));
    axialValues_ = addResultRows(this, AxialSectionRows, sectionLook(277, 466));
}

void TForm5::createDrawings() {
    addBevel(this, "Bevel1", QRect(2, 303, 251, 214));
    // The picture leaves a margin of 3 pixels inside the bevel on every side: 5 - 2 at the left
    // and 253 - 250 at the right. Both pictures are kept as members because printSheet passes
    // their drawings on.
    Image1 = new DrawingPicture(this, "Image1", QRect(5, 306, 245, 208),
                                drawings::registeredDrawing(drawings::NormalSectionDrawing));
    addBevel(this, "Bevel2", QRect(261, 303, 251, 214));
    Image2 = new DrawingPicture(this, "Image2", QRect(264, 306, 245, 208),
                                drawings::registeredDrawing(drawings::AxialSectionDrawing));
}

void TForm5::createButtons() {
    const QFont buttonFont = font();
    auto* button1 =
        addButton(this, "Button1", QRect(43, 241, 110, 25), BackWords, buttonFont);
    auto* button2 =
        addButton(this, "Button2", QRect(200, 241, 110, 25), CancelWords, buttonFont);
    auto* button4 =
        addButton(this, "Button4", QRect(358, 241, 110, 25), PrintWords, buttonFont);

    connectHandler(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connectHandler(button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    // Chains the buttons from left to right as they stand in the window, starting from Button1,
    // which takes the initial focus.
    QWidget::setTabOrder(button1, button2);
    QWidget::setTabOrder(button2, button4);
    button1->setFocus();
}

void TForm5::formActivate() {
    design::HobDesign& record = program_.design;
    closeIfChainCancelled(*this, record);
    // The profile must be calculated before calculated_ is set and the labels are filled, since
    // showInNewLanguage takes the flag as leave to read the results.
    design::CalculateToothProfile(record);
    calculated_ = true;
    showInNewLanguage();
}

void TForm5::showInNewLanguage() {
    // A language change can come before the first activation; the record then holds no profile
    // results from this window, so the labels are left as they are.
    if (!calculated_) return;
    showResultRows(normalValues_, NormalSectionRows, program_.design);
    showResultRows(axialValues_, AxialSectionRows, program_.design);
}

void TForm5::Button1Click() {
    closeWindow();
}

void TForm5::Button2Click() {
    // Passes the record to cancelChain to end the whole sequence of windows, whereas Button1
    // closes this window only.
    cancelChain(*this, program_.design);
}

void TForm5::Button4Click() {
    printSheet(program_.canvas());
}

// Reached from Button4 with the program's canvas and from the save action with the canvas it is
// given. The name is set before the sheet is printed, and the two drawings go in as normal section
// first, axial second.
void TForm5::printSheet(print::Canvas& canvas) {
    canvas.nameDocument(designDocument(ToothProfileSheetName, program_.design));
    printToothProfileSheet(canvas, program_.printCursor, program_.design, Image1->drawing(),
                           Image2->drawing());
}
