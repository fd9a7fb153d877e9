#pragma once

#include "support/HobInputs.h"
#include "support/WindowFixture.h"
#include "ui/Unit5/TForm5.h"

// The tooth profile window over a main menu and a main dimensions window stand-in,
// with the main dimensions of the design in the record.
class ToothProfileFixture : public WindowFixture<TForm5> {
  protected:
    ToothProfileFixture() {
        withMainDimensions(PrecisionModule1);
        mainStep.showWindow();
    }

    // What the main dimensions window leaves in the record for the design.
    void withMainDimensions(const HobInput& input) {
        Enter(input, program.design);
        design::CalculateMainDimensions(program.design);
    }

    ProgramWindow mainStep{program.windows, QStringLiteral("main dimensions"), QSize(514, 519)};
};
