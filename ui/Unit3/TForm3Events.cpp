// Activation and handlers of the hob type window.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "sheets/DocumentNames.h"
#include "sheets/InputRows.h"
#include "sheets/TypeSheet.h"
#include "ui/Unit3/TForm3.h"
#include "ui/common/ChainCancel.h"
#include "ui/common/ResultRows.h"
#include "window/Controls.h"
#include "window/Handlers.h"
#include "window/KeptTexts.h"

namespace {

// An exclusive radio button cannot be unchecked on its own.
void uncheck(QRadioButton* button) {
    // Exclusivity is lifted only for the moment of unchecking and restored at once, so that a
    // later click on one type still clears the others.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

}  // namespace

// Rebuilds the type choice from the record on every activation. The buttons are first cleared and
// disabled, so nothing from an earlier activation survives; then the admitted types are enabled,
// and only after that is the selected one checked.
void TForm3::formActivate() {
    design::HobDesign& record = program_.design;
    closeIfChainCancelled(*this, record);
    clearTypeButtons();

    const design::TypeOffer offer = design::TypeSelection(record.TypeChoice, record.HobType);
    for (int type = design::hobtype::Precision; type <= design::hobtype::Assembled; ++type)
        typeButtons_[type - 1]->setEnabled(offer.admits(type));
    // The test keeps the index inside the array when no type is selected. For a selected type 2
    // the index is 1, which is RB2.
    if (design::hobtype::IsChosen(offer.selected))
        typeButtons_[offer.selected - 1]->setChecked(true);

    showInNewLanguage();
}

void TForm3::showInNewLanguage() {
    setLabelText(LKl, qt(program_.design.HobClass));
    showResultRows(inputValues_, InputRows, program_.design);
}

void TForm3::Button1Click() {
    if (storeChoices()) emit mainDimensionsRequested();
}

// Collects the choices and lets design::ConfirmHobTypeChoices judge them against the record. Hand
// and profile go in as source texts, independent of the language, while the relief angle is a
// plain number and its shown text serves. Closing the window and the outcome are separate parts of
// the verdict, so both are handled.
bool TForm3::storeChoices() {
    const design::HobTypeVerdict verdict =
        design::ConfirmHobTypeChoices({checkedType(), utf8(Box1->currentText()),
                                       utf8(currentSource(Box2)), utf8(currentSource(Box3))},
                                      program_.design);
    if (verdict.closesWindow) closeWindow();
    return reportOutcome(verdict.outcome);
}

// formActivate must run first, since it enables the admitted types and resets the rest. A type
// that is not admitted is not checked; the selection made by the activation then stands and goes
// to storeChoices with the options.
bool TForm3::enterAndStoreChoices(const design::HobTypeTexts& choices) {
    formActivate();
    if (design::hobtype::IsChosen(choices.checkedType) &&
        typeButtons_[choices.checkedType - 1]->isEnabled()) {
        typeButtons_[choices.checkedType - 1]->setChecked(true);
    }
    const auto choose = [](QComboBox* combo, const std::string& text) {
        combo->setCurrentIndex(itemOfSource(combo, qt(text)));
    };
    choose(Box1, choices.ReliefAngle);
    choose(Box2, choices.Hand);
    choose(Box3, choices.Profile);
    return storeChoices();
}

void TForm3::Button2Click() {
    clearTypeButtons();
    closeWindow();
}

void TForm3::Button3Click() {
    printSheet(program_.canvas());
}

// Serves both the print button and the save action. The sheet gets the option texts as displayed,
// unlike storeChoices, which passes source texts for hand and profile.
void TForm3::printSheet(print::Canvas& canvas) {
    canvas.nameDocument(designDocument(TypeSheetName, program_.design));
    const TypeSheetChoices choices{checkedType(), Box1->currentText(), Box2->currentText(),
                                   Box3->currentText(), Chekb1->isChecked()};
    printTypeSheet(canvas, program_.printCursor, program_.design, choices);
}

void TForm3::Button4Click() {
    emit roughnessRequested();
}

void TForm3::clearTypeButtons() {
    for (QRadioButton* button : typeButtons_) {
        button->setEnabled(false);
        uncheck(button);
    }
}

// Gives the type number, index plus one, of the checked button, or None when no button is checked,
// as after clearTypeButtons.
int TForm3::checkedType() const {
    for (int type = design::hobtype::Precision; type <= design::hobtype::Assembled; ++type) {
        if (typeButtons_[type - 1]->isChecked()) return type;
    }
    return design::hobtype::None;
}
