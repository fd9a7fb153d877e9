#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "window/Program.h"
#include "support/RecordingCanvas.h"
#include "ui/Unit3/TForm3.h"

// The hob type window over a main menu stand-in, with input data accepted and the
// printer recording.
class HobTypeFixture : public ::testing::Test {
  protected:
    HobTypeFixture() {
        auto printer = std::make_unique<print::RecordingCanvas>();
        sheet = printer.get();
        program.printer = std::move(printer);
        design::HobDesign& record = program.design;
        record.Degree = 8;
        record.HobClass = " A";
        record.Module = 1.125;
        record.Zk = 40;
        record.WheelMaterial = "Сталь 45";
        record.HeightFactor = 0.8;
        record.TypeChoice = 5;
        menu.showWindow();
    }

    template <typename Control>
    Control* control(const char* name) {
        auto* found = window.findChild<Control*>(QString::fromLatin1(name));
        if (found == nullptr) ADD_FAILURE() << "no control " << name;
        return found;
    }
    QRadioButton* typeButton(int type) {
        const QByteArray name = "RB" + QByteArray::number(type);
        return control<QRadioButton>(name.constData());
    }
    QComboBox* box(int n) {
        const QByteArray name = "Box" + QByteArray::number(n);
        return control<QComboBox>(name.constData());
    }
    void click(const char* button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    // Choosing an item from a combo's list, as the mouse does.
    void choose(int boxNumber, const char* item) {
        QComboBox* combo = box(boxNumber);
        combo->setCurrentIndex(combo->findText(QString::fromUtf8(item)));
    }

    Program program;
    print::RecordingCanvas* sheet = nullptr;
    ProgramWindow menu{program.windows, QStringLiteral("menu"), QSize(406, 316)};
    TForm3 window{program};
    QSignalSpy mainDimensions{&window, &TForm3::mainDimensionsRequested};
    QSignalSpy roughness{&window, &TForm3::roughnessRequested};
};
