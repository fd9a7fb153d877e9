/*
 * Shows the calculated main dimensions of the hob beside its drawing and prints or saves them as a
 * sheet. Each activation recalculates the shared design record, and the labels and the sheet are
 * both filled from that record. The constructor only lays out the widgets; values appear once
 * formActivate has run. The buttons lead on by signal, back by closing the window, or out of the
 * whole chain through cancelChain.
 */
#include "ui/Unit4/TForm4.h"

#include <QLabel>
#include <QPushButton>

#include "sheets/DocumentNames.h"
#include "sheets/MainDimensionRows.h"
#include "sheets/MainDimensionsSheet.h"
#include "ui/common/ChainCancel.h"
#include "ui/common/DegreeMark.h"
#include "ui/common/PictureControls.h"
#include "ui/common/ResultRows.h"
#include "ui/common/SheetSaving.h"
#include "window/Controls.h"
#include "window/Fonts.h"
#include "window/ButtonWords.h"
#include "window/Handlers.h"

namespace {

// Captions in the window text colour, values in navy.
RowLook resultLook() {
    // The look is filled by position: caption x, value x, then font and colour for the captions
    // and again for the values. Swapping entries of the same type would still compile.
    const QFont rowFont = pixelFont(WindowFace, 13);
    return {17, 320, rowFont, Qt::black, rowFont, Navy, true};
}

}  // namespace

TForm4::TForm4(Program& program, QWidget* parent)
    : ProgramWindow(program.windows, CalculatorCaption, QSize(514, 519), parent),
      program_(program) {
    addLabel(this, "Label5", 129, 8, wording::words("TForm4", "Расчетные размеры фрезы :"),
             pixelFont(WindowFace, 16, true));
    createRows();
    addDegreeMark(this, "Label13", 327, 114, QStringLiteral("o"));
    addBevel(this, "Bevel1", QRect(4, 289, 507, 227));
    // Created after the bevel, so the picture is stacked above the frame it sits in. The pointer
    // is kept because printSheet takes the drawing to print from it.
    Image1 = new DrawingPicture(this, "Image1", QRect(7, 293, 500, 220),
                                drawings::registeredDrawing(drawings::HobDrawing));
    createButtons();
    addSaveSheetAction(*this, MainDimensionsSheetTitle,
                       [this](print::Canvas& canvas) { printSheet(canvas); });
}

void TForm4::createRows() {
    // The labels are paired with MainDimensionRows again when showInNewLanguage fills them, so
    // both must name the same table.
    values_ = addResultRows(this, MainDimensionRows, resultLook());
}

void TForm4::createButtons() {
    const QFont buttonFont = font();
    auto* button3 =
        addButton(this, "Button3", QRect(375, 69, 110, 25), BackWords, buttonFont);
    auto* bitBtn1 =
        addButton(this, "BitBtn1", QRect(375, 118, 110, 25), PrintWords, buttonFont);
    auto* button2 =
        addButton(this, "Button2", QRect(375, 170, 110, 25), CancelWords, buttonFont);
    auto* button1 = addButton(this, "Button1", QRect(375, 221, 110, 25), NextWords,
                              buttonFont);

    connectHandler(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connectHandler(button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connectHandler(bitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    // The tab order differs from the order of creation: Button1, Button3, Button2, BitBtn1.
    QWidget::setTabOrder(button1, button3);
    QWidget::setTabOrder(button3, button2);
    QWidget::setTabOrder(button2, bitBtn1);
    button1->setFocus();
}

void TForm4::formActivate() {
    design::HobDesign& record = program_.design;
    closeIfChainCancelled(*this, record);
    // The calculation comes before the flag and the flag before the display, because
    // showInNewLanguage does nothing while calculated_ is false. Results go into the record, where
    // the sheet finds them too.
    design::CalculateMainDimensions(record);
    calculated_ = true;
    showInNewLanguage();
}

void TForm4::showInNewLanguage() {
    // Until the first calculation the value labels show their names.
    if (calculated_) showResultRows(values_, MainDimensionRows, program_.design);
}

void TForm4::Button1Click() {
    emit toothProfileRequested();
}

void TForm4::Button2Click() {
    // Cancelling passes the shared record, the same one that closeIfChainCancelled is given when a
    // window is activated. Button3 merely closes this window and leaves the record alone.
    cancelChain(*this, program_.design);
}

void TForm4::Button3Click() {
    closeWindow();
}

void TForm4::BitBtn1Click() {
    printSheet(program_.canvas());
}

// Common to BitBtn1 and the save action. The document is named before printing begins, and the
// values come from the record, not from the label texts.
void TForm4::printSheet(print::Canvas& canvas) {
    canvas.nameDocument(designDocument(MainDimensionsSheetTitle, program_.design));
    printMainDimensionsSheet(canvas, program_.printCursor, program_.design, Image1->drawing());
}
