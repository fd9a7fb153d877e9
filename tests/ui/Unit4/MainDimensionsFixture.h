#pragma once

#include <QSignalSpy>
#include <memory>

#include "StepInputs.h"
#include "window/Program.h"
#include "support/RecordingCanvas.h"
#include "ui/Unit4/TForm4.h"

// The main dimensions window over a main menu and a hob type window stand-in, with the
// printer recording.
class MainDimensionsFixture : public ::testing::Test {
  protected:
    MainDimensionsFixture() {
        auto printer = std::make_unique<print::RecordingCanvas>();
        sheet = printer.get();
        program.printer = std::move(printer);
        enter(PrecisionModule1, program.design);
        menu.showWindow();
        typeStep.showWindow();
    }

    QString shown(const char* label) { return labelText(window, label); }
    void click(const char* button) { clickButton(window, button); }

    Program program;
    print::RecordingCanvas* sheet = nullptr;
    ProgramWindow menu{program.windows, QStringLiteral("menu"), QSize(406, 316)};
    ProgramWindow typeStep{program.windows, QStringLiteral("hob type"), QSize(514, 519)};
    TForm4 window{program};
    QSignalSpy toothProfile{&window, &TForm4::toothProfileRequested};
};
