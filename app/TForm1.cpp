/*
 * Lays out the main menu and passes its buttons on as signals, leaving the windows they ask for to
 * whoever is connected. B2 and B3 start disabled; setDesignStepsEnabled(true) from outside opens
 * them, pressing B1 shuts them again, and saveReport reads the same state as the sign of confirmed
 * input. The report and the wheel entry work on program_.design, which is held by reference and
 * not owned here. Ending goes through closeEvent, which can be refused and otherwise emits
 * programEnded.
 */
#include "app/TForm1.h"

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>

#include "app/LanguageChoice.h"
#include "sheets/DesignReport.h"
#include "sheets/DocumentNames.h"
#include "ui/common/SheetSaving.h"
#include "ui/common/WheelRun.h"
#include "window/Controls.h"
#include "window/Fonts.h"
#include "window/Handlers.h"
#include "window/MessageBoxes.h"
#include "window/Program.h"

using wording::words;

TForm1::TForm1(Program& program, QWidget* parent)
    : ProgramWindow(program.windows, CalculatorCaption, QSize(406, 316), parent),
      program_(program) {
    const QFont subtitle = pixelFont(ArialFace, 19, true);
    addCentredLabel(this, "L1", QRect(4, 9, 398, 29), words("TForm1", "Расчет червячных фрез "),
                    pixelFont(ArialFace, 24, true), Maroon);
    addCentredLabel(this, "L2", QRect(1, 36, 401, 24),
                    words("TForm1", " для нарезания цилиндрических "), subtitle, Navy);
    addCentredLabel(this, "L4", QRect(1, 54, 400, 24), words("TForm1", "зубчатых колес "),
                    subtitle, Navy);
    addCentredLabel(this, "L3", QRect(0, 72, 403, 24), words("TForm1", "с эвольвентным профилем"),
                    subtitle, Navy);

    const QFont buttonFont = pixelFont(WindowFace, 13, true);
    const auto button = [&](const char* name, int top, wording::Words text) {
        return addButton(this, name, QRect(54, top, 300, 25), text, buttonFont);
    };
    // B2 and B3 are members because setDesignStepsEnabled switches them later; the other buttons
    // are needed only while the menu is built.
    QPushButton* B1 = button("B1", 115, words("TForm1", "Исходные данные для проектирования"));
    B2 = button("B2", 150, words("TForm1", "Расчет основных размеров"));
    B3 = button("B3", 185, words("TForm1", "Расчет проверяемых параметров"));
    QPushButton* B4 = button("B4", 220, words("TForm1", "О программе"));
    QPushButton* B5 = button("B5", 255, words("TForm1", "Выход из программы"));
    addLabel(this, "L5", 174, 292, words("TForm1", "ТЕМК 2000"), pixelFont(ArialFace, 13, true),
             Navy);

    // Each call puts its second button straight after its first, so the chain is built from B1
    // downwards.
    setTabOrder(B1, B2);
    setTabOrder(B2, B3);
    setTabOrder(B3, B4);
    setTabOrder(B4, B5);
    B1->setFocus();
    setDesignStepsEnabled(false);

    connectHandler(B1, &QPushButton::clicked, this, [this] { B1Click(); });
    connectHandler(B2, &QPushButton::clicked, this, [this] { B2Click(); });
    connectHandler(B3, &QPushButton::clicked, this, [this] { B3Click(); });
    connectHandler(B4, &QPushButton::clicked, this, [this] { B4Click(); });
    connectHandler(B5, &QPushButton::clicked, this, [this] { B5Click(); });
    addSaveAction(*this, SaveReportText, [this] { saveReport(); });
    // The entry's enabled state is refreshed only in formActivate, so the handler checks the
    // design again in case it has changed since.
    wheelEntry_ = addContextEntry(*this, "WheelWindow", WheelEntryText, [this] {
        if (wheelAvailable(program_.design)) emit wheelRequested();
    });
    wheelEntry_->setShortcut(WheelWindowKey);
    wheelEntry_->setShortcutVisibleInContextMenu(true);
    addLanguageMenu(*this);
}

void TForm1::formActivate() {
    wheelEntry_->setEnabled(wheelAvailable(program_.design));
}

void TForm1::setDesignStepsEnabled(bool enabled) {
    B2->setEnabled(enabled);
    B3->setEnabled(enabled);
}

bool TForm1::designStepsEnabled() const {
    return B2->isEnabled();
}

void TForm1::B1Click() {
    // Going back to the input withdraws the earlier confirmation: the design steps and the report
    // stay shut until they are enabled again.
    setDesignStepsEnabled(false);
    emit inputRequested();
}

void TForm1::B2Click() {
    // Done before the signal, so that whatever answers it finds the step already begun in the
    // record.
    design::BeginHobTypeStep(program_.design);
    emit designRequested();
}

void TForm1::B3Click() {
    emit tolerancesRequested();
}

void TForm1::B4Click() {
    emit aboutRequested();
}

void TForm1::B5Click() {
    // close() raises closeEvent, so this button asks the same question as the close box.
    close();
}

// The report needs input data confirmed with OK (B2 enabled) and a hob type stored by
// "Далее >>" since then; the later steps are computed for it as their windows would.
void TForm1::saveReport() {
    if (!designStepsEnabled()) {
        showWarning(tr("Отчет не сохранен: исходные данные не подтверждены. "
                       "Введите их (\"Исходные данные для проектирования\") "
                       "и подтвердите кнопкой OK."));
        return;
    }
    design::HobDesign& record = program_.design;
    if (record.HobType == design::hobtype::None) {
        showWarning(tr("Отчет не сохранен: не выбран тип фрезы. Выберите его "
                       "(\"Расчет основных размеров\") и нажмите \"Далее >>\"."));
        return;
    }
    // Asked before the calculations, so that an empty path ends the save before the record reaches
    // CalculateLaterSteps.
    const QString path = askPdfPath(*this, designName(record));
    if (path.isEmpty()) return;
    const design::ToleranceList tolerances =
        design::CalculateLaterSteps(record, program_.roughness, program_.tolerances);
    const std::optional<GeneratedWheels> wheels = generateWheelsWithProgress(*this, record);
    // Without a value there are no wheels for the report, so it is not written at all.
    if (!wheels) return;
    writeDesignReport(path, program_.printCursor, record, program_.roughness, tolerances, *wheels);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // With no question set the menu closes unasked. A false answer returns before closeWindow and
    // programEnded, so the program carries on.
    if (closeQuestion_ && !closeQuestion_()) {
        event->ignore();
        return;
    }
    closeWindow();
    event->accept();
    emit programEnded();
}

// Escape leaves the main menu open: the menu has no button that it would press.
void TForm1::reject() {}
