#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

#include "support/WindowFixture.h"
#include "ui/Unit3/TForm3.h"

// The hob type window over a main menu stand-in, with input data accepted.
class HobTypeFixture : public WindowFixture<TForm3> {
  protected:
    HobTypeFixture() {
        design::HobDesign& record = program.design;
        record.Degree = 8;
        record.HobClass = " A";
        record.Module = 1.125;
        record.Zk = 40;
        record.WheelMaterial = "Сталь 45";
        record.HeightFactor = 0.8;
        record.TypeChoice = 5;
    }

    QRadioButton* typeButton(int type) {
        return control<QRadioButton>(QStringLiteral("RB%1").arg(type));
    }
    QComboBox* box(int n) { return control<QComboBox>(QStringLiteral("Box%1").arg(n)); }
    // Choosing an item from a combo's list, as the mouse does.
    void choose(int boxNumber, const char* item) {
        QComboBox* combo = box(boxNumber);
        combo->setCurrentIndex(combo->findText(QString::fromUtf8(item)));
    }

    QSignalSpy mainDimensions{&window, &TForm3::mainDimensionsRequested};
    QSignalSpy roughness{&window, &TForm3::roughnessRequested};
};
