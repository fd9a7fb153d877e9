#pragma once

#include <memory>

#include "../Unit4/StepInputs.h"
#include "window/Program.h"
#include "design/MainDimensions.h"
#include "support/RecordingCanvas.h"
#include "ui/Unit5/TForm5.h"

// The tooth profile window over a main menu and a main dimensions window stand-in,
// with the main dimensions of the design in the record and the printer recording.
class ToothProfileFixture : public ::testing::Test {
  protected:
    ToothProfileFixture() {
        auto printer = std::make_unique<print::RecordingCanvas>();
        sheet = printer.get();
        program.printer = std::move(printer);
        withMainDimensions(PrecisionModule1);
        menu.showWindow();
        mainStep.showWindow();
    }

    // What the main dimensions window leaves in the record for the design.
    void withMainDimensions(const StepInput& input) {
        enter(input, program.design);
        design::CalculateMainDimensions(program.design);
    }
    QString shown(const char* label) { return labelText(window, label); }
    void click(const char* button) { clickButton(window, button); }

    Program program;
    print::RecordingCanvas* sheet = nullptr;
    ProgramWindow menu{program.windows, QStringLiteral("menu"), QSize(406, 316)};
    ProgramWindow mainStep{program.windows, QStringLiteral("main dimensions"), QSize(514, 519)};
    TForm5 window{program};
};
