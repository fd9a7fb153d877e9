#pragma once

#include <QSignalSpy>

#include "support/HobInputs.h"
#include "support/WindowFixture.h"
#include "ui/Unit4/TForm4.h"

// The main dimensions window over a main menu and a hob type window stand-in.
class MainDimensionsFixture : public WindowFixture<TForm4> {
  protected:
    MainDimensionsFixture() {
        Enter(PrecisionModule1, program.design);
        typeStep.showWindow();
    }

    ProgramWindow typeStep{program.windows, QStringLiteral("hob type"), QSize(514, 519)};
    QSignalSpy toothProfile{&window, &TForm4::toothProfileRequested};
};
