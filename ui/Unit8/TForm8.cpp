/*
 * Builds the tolerance window once and refills it from the current design on activation. The
 * constructor lays out the headings, the tab sheets and the list, and keeps one value label per
 * parameter from each of the two. Both label arrays run in the order of
 * design::ToleranceParameters, so a single index ties a parameter to its sheet label and its list
 * label. formActivate writes the selected values into both, and printing or saving reads the list
 * labels back, so a sheet carries what the last activation wrote.
 */
#include "ui/Unit8/TForm8.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>

#include "sheets/DocumentNames.h"
#include "sheets/ParameterValues.h"
#include "sheets/ToleranceSheet.h"
#include "ui/Unit8/PageControl.h"
#include "ui/Unit8/ParameterList.h"
#include "ui/Unit8/TolerancePages.h"
#include "ui/common/SheetSaving.h"
#include "window/Controls.h"
#include "window/ButtonWords.h"
#include "window/Fonts.h"
#include "window/Handlers.h"

TForm8::TForm8(Program& program, QWidget* parent)
    : ProgramWindow(program.windows, wording::words("TForm8", "Расчет червячных фрез "), QSize(514, 519),
                    parent),
      program_(program) {
    const QFont headingFont = pixelFont(WindowFace, 16, true);
    addLabel(this, "Label1", 104, 8, wording::words("TForm8", "Допуски и предельные отклонения"),
             headingFont);
    addLabel(this, "Label2", 71, 27, wording::words("TForm8", "параметров фрезы  по ГОСТ 9324-80  (мкм)"),
             headingFont);

    PaC1 = new PageControl(this);
    PaC1->setObjectName(QStringLiteral("PaC1"));
    PaC1->tabBar()->setFont(pixelFont(WindowFace, 13, true));
    PaC1->setGeometry(44, 51, 428, 267);
    sheetValues_ = createTolerancePages(PaC1);

    const ParameterList list = createParameterList(this);
    listValues_ = list.values;
    // The list is a local of this constructor, so each handler keeps its own copy of the tab
    // number instead of a reference to the caption.
    for (const ParameterList::Caption& caption : list.captions) {
        connectHandler(caption.label, &CaptionLabel::clicked, this,
                       [this, tab = caption.tab] { captionClick(tab); });
    }

    auto* button1 =
        addButton(this, "Button1", QRect(103, 484, 110, 25), CancelWords, font());
    auto* button2 =
        addButton(this, "Button2", QRect(302, 484, 110, 25), PrintWords, font());
    connectHandler(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connectHandler(button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    // Each call places its second widget right after its first, so the three form one chain: tabs,
    // Button1, Button2, list.
    setTabOrder(PaC1, button1);
    setTabOrder(button1, button2);
    setTabOrder(button2, list.box);
    addSaveSheetAction(*this, ToleranceSheetTitle,
                       [this](print::Canvas& canvas) { printSheet(canvas); });
}

void TForm8::formActivate() {
    const design::HobDesign& record = program_.design;
    const ParameterValues values = parameterValues(
        design::SelectTolerances(program_.tolerances, record.Degree, record.Module));
    for (std::size_t i = 0; i < values.size(); ++i) {
        setLabelText(sheetValues_[i], values[i].sheet);
        // A parameter can gain or lose its value when the degree or module changes, so the label
        // is placed again each time. Under the left drawing it stands at (121, 171) with a number
        // and at (134, 158) with "_".
        sheetValues_[i]->move(valuePlace(design::ToleranceParameters[i], values[i].present));
        setLabelText(listValues_[i], values[i].list);
    }
}

// Every caption of the list brings its parameter's sheet to the front.
void TForm8::captionClick(int tab) {
    PaC1->setCurrentIndex(tab);
}

void TForm8::Button1Click() {
    closeWindow();
}

void TForm8::Button2Click() {
    printSheet(program_.canvas());
}

// The sheet shows the list as it stands; nothing is selected again.
void TForm8::printSheet(print::Canvas& canvas) {
    canvas.nameDocument(designDocument(ToleranceSheetTitle, program_.design));
    ListedValues listed;
    for (std::size_t i = 0; i < listed.size(); ++i) listed[i] = listValues_[i]->text();
    printToleranceSheet(canvas, program_.printCursor, listed);
}
