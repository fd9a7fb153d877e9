// Activation and handlers of the hob type window.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <stdexcept>

#include "window/MessageBoxes.h"
#include "numbertext/NumberWriting.h"
#include "ui/Unit3/TForm3.h"
#include "ui/Unit3/TypeSheet.h"
#include "ui/common/ChainCancel.h"
#include "window/Controls.h"
#include "design/DesignOptions.h"

namespace {

const QString RightHand = QString::fromUtf8(design::Hands[0].text);
const QString LeftHand = QString::fromUtf8(design::Hands[1].text);
const QString Ground = QString::fromUtf8(design::Profiles[0].text);
const QString Unground = QString::fromUtf8(design::Profiles[1].text);

// An exclusive radio button cannot be unchecked on its own.
void uncheck(QRadioButton* button) {
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
}

}  // namespace

void TForm3::formActivate() {
    design::HobDesign& record = program_.design;
    closeIfChainCancelled(*this, record);
    clearTypeButtons();
    setLabelText(LKl, qt(record.HobClass));

    const design::TypeOffer offer = design::TypeSelection(record.TypeChoice, record.HobType);
    for (int type = 1; type <= 3; ++type) typeButtons_[type - 1]->setEnabled(offer.admits(type));
    if (offer.selected >= 1 && offer.selected <= 3)
        typeButtons_[offer.selected - 1]->setChecked(true);

    const std::array<QString, 5> values = {
        QString::number(record.Degree),
        qt(numtext::GeneralFormat(record.Module)),
        QString::number(record.Zk),
        qt(record.WheelMaterial),
        qt(numtext::GeneralFormat(record.HeightFactor)),
    };
    for (std::size_t i = 0; i < values.size(); ++i) setLabelText(inputValues_[i], values[i]);
}

void TForm3::Button1Click() {
    design::HobDesign& record = program_.design;
    const int type = checkedType();
    // With no admissible type the main dimensions would be computed from no flute numbers.
    if (type == 0) {
        showWarning(
            QStringLiteral("Для данного класса точности и модуля нет допустимого типа фрезы"));
        return;
    }
    record.HobType = type;

    const QString hand = Box2->currentText();
    if (hand == RightHand) {
        record.Hand = design::Hands[0].code;
    } else if (hand == LeftHand) {
        record.Hand = design::Hands[1].code;
    } else {
        closeWindow();
    }

    const std::string relief = utf8(Box1->currentText());
    const auto reliefAngle = numtext::ReadWhole(relief);
    if (!reliefAngle) throw std::runtime_error(numtext::WholeConversionMessage(relief));
    record.ReliefAngle = *reliefAngle;

    const QString profile = Box3->currentText();
    if (profile == Ground) {
        record.GrindCode = design::Profiles[0].code;
    } else if (profile == Unground) {
        record.GrindCode = design::Profiles[1].code;
    } else {
        closeWindow();
    }

    emit mainDimensionsRequested();
}

void TForm3::Button2Click() {
    clearTypeButtons();
    closeWindow();
}

void TForm3::Button3Click() {
    printSheet(program_.canvas());
}

void TForm3::printSheet(print::Canvas& canvas) {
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

int TForm3::checkedType() const {
    for (int type = 1; type <= 3; ++type) {
        if (typeButtons_[type - 1]->isChecked()) return type;
    }
    return 0;
}
