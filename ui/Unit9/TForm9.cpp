/*
 * Shows the generated wheel as two drawings over a table of measurements, and prints or saves what
 * it shows. The constructor creates the drawings, rows and buttons without a wheel; openFrom
 * generates one, stores it in shown_ together with the design it came from, and only then fills
 * and shows the window. Showing, printing and saving all work from shown_, not from the program's
 * current design, so later edits of the design do not mix with an older wheel.
 */
#include "ui/Unit9/TForm9.h"

#include <QLabel>
#include <QPushButton>

#include "drawings/WheelDrawings.h"
#include "sheets/WheelRows.h"
#include "ui/Unit9/WheelPicture.h"
#include "ui/common/SheetSaving.h"
#include "ui/common/WheelRun.h"
#include "window/Controls.h"
#include "window/ButtonWords.h"
#include "wording/Numbers.h"
#include "window/Fonts.h"
#include "window/Handlers.h"
#include "wording/CoreWords.h"

namespace {

constexpr wording::Words WheelCaption = wording::words("TForm9", "Нарезаемое колесо");
const QRect SpacesBox(8, 8, 540, 380);
const QRect ChartBox(556, 8, 380, 380);

// The rows in two columns under the drawings: a caption, the flat model's value, the
// thread's.
constexpr int RowsTop = 404;
constexpr int RowStep = 19;
// With two entries in ColumnX the table holds at most 22 rows; a further row would index past
// ColumnX.
constexpr int RowsPerColumn = 11;
constexpr int ColumnX[] = {12, 484};
constexpr int FlatOffset = 270;
constexpr int ThreadOffset = 360;

}  // namespace

TForm9::TForm9(Program& program, QWidget* parent)
    : ProgramWindow(program.windows, WheelCaption, QSize(944, 676), parent), program_(program) {
    addBevel(this, "Bevel1", SpacesBox.adjusted(-2, -2, 2, 2));
    Image1 = new WheelPicture(this, "Image1", SpacesBox);
    addBevel(this, "Bevel2", ChartBox.adjusted(-2, -2, 2, 2));
    Image2 = new WheelPicture(this, "Image2", ChartBox);
    // Covers the area of both pictures, which showWheel hides whenever this label has something to
    // say.
    LProblem = addCentredLabel(this, "LProblem", SpacesBox.united(ChartBox), QString(),
                               pixelFont(WindowFace, 13, true), Qt::darkRed);
    LProblem->setWordWrap(true);
    createRows();
    createButtons();
    addSaveSheetAction(*this, WheelCaption, [this](print::Canvas& canvas) { printSheet(canvas); });
    // The entries ask for the wheel when they are used, so the window may be built before there is
    // one.
    addWheelSaveActions(*this, [this] { return shown(); });
}

void TForm9::createRows() {
    const QFont rowFont = pixelFont(WindowFace, 13);
    const QFont headFont = pixelFont(WindowFace, 13, true);
    for (int column : ColumnX) {
        addLabel(this, "LFlatHead", column + FlatOffset, RowsTop, FlatModelHead,
                 headFont, Navy);
        addLabel(this, "LThreadHead", column + ThreadOffset, RowsTop,
                 ThreadModelHead, headFont, Navy);
    }
    for (std::size_t k = 0; k < WheelRows.size(); ++k) {
        const int x = ColumnX[k / RowsPerColumn];
        // The + 1 leaves the first line to the column heads. Rows 0 and 11 both stand at 404 + 19
        // = 423, in the left and right column; row 10 is the lowest of its column at 613, above
        // the buttons at 642.
        const int y = RowsTop + RowStep * static_cast<int>(k % RowsPerColumn + 1);
        addLabel(this, "LRow", x, y, WheelRows[k].label, rowFont);
        // Both value vectors grow in the order of WheelRows, and showWheel relies on this to find
        // the labels of row k.
        flatValues_.push_back(addLabel(this, "LFlat", x + FlatOffset, y, QString(), rowFont, Navy));
        threadValues_.push_back(
            addLabel(this, "LThread", x + ThreadOffset, y, QString(), rowFont, Navy));
    }
}

void TForm9::createButtons() {
    auto* button1 =
        addButton(this, "Button1", QRect(300, 642, 110, 25), PrintWords, font());
    auto* button2 =
        addButton(this, "Button2", QRect(534, 642, 110, 25),
                  wording::words("Buttons", "Закрыть"), font());
    connectHandler(button1, &QPushButton::clicked, this, [this] { printSheet(program_.canvas()); });
    connectHandler(button2, &QPushButton::clicked, this, [this] { closeWindow(); });
    QWidget::setTabOrder(button1, button2);
    button1->setFocus();
}

void TForm9::openFrom(QWidget& opener) {
    // A copy, so the wheel is stored with exactly the design it was generated for.
    const design::HobDesign record = program_.design;
    std::optional<GeneratedWheels> wheels = generateWheelsWithProgress(opener, record);
    // Without a result the earlier wheel, if there was one, stays stored and on show.
    if (!wheels) return;
    shown_ = ShownWheel{record, std::move(*wheels)};
    showWheel();
    showWindow();
}

void TForm9::showWheel() {
    // Needs shown_ to be set, which openFrom does just before the call.
    const GeneratedWheels& wheels = shown_->wheels;
    const std::string problem = wording::wheelProblemWords(wheels.unmade());
    LProblem->setText(qt(problem));
    LProblem->setVisible(!problem.empty());
    Image1->setVisible(problem.empty());
    Image2->setVisible(problem.empty());
    // Drawings are made only for a wheel without a problem. Otherwise the pictures are hidden and
    // the rows below are blanked, so no figures of an earlier wheel remain beside the message.
    if (problem.empty()) {
        Image1->setDrawing(drawings::wheelSpacesDrawing(shown_->design, wheels.thread));
        Image2->setDrawing(drawings::profileChartDrawing(wheels.flat, wheels.thread));
    }
    for (std::size_t k = 0; k < WheelRows.size(); ++k) {
        setLabelText(flatValues_[k],
                     problem.empty() ? wording::shownValue(WheelRows[k].value(wheels.flat)) : QString());
        setLabelText(threadValues_[k],
                     problem.empty() ? wording::shownValue(WheelRows[k].value(wheels.thread)) : QString());
    }
}

void TForm9::printSheet(print::Canvas& canvas) {
    // The save entry exists from construction on, so a sheet can be asked for before any wheel was
    // generated; nothing is printed then.
    if (!shown_) return;
    printWheelSheet(canvas, program_.printCursor, shown_->design, shown_->wheels);
}
