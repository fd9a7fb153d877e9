#pragma once

#include <QSettings>
#include <memory>

#include "app/DesignDocument.h"
#include "app/TForm1.h"
#include "app/TForm6.h"
#include "ui/Unit2/TForm2.h"
#include "ui/Unit3/TForm3.h"
#include "ui/Unit4/TForm4.h"
#include "ui/Unit5/TForm5.h"
#include "ui/Unit7/TForm7.h"
#include "ui/Unit8/TForm8.h"
#include "ui/Unit9/TForm9.h"
#include "ui/common/FirstShowPreparation.h"

struct Program;

// All windows of the program, created in this order and destroyed with it; the
// constructor wires which window opens which.
struct ProgramWindows {
    // Every window at once, the main menu first.
    explicit ProgramWindows(Program& program);
    // The other windows, behind a main menu that exists already (and outlives them).
    ProgramWindows(Program& program, TForm1& mainMenu);

  private:
    ProgramWindows(Program& program, TForm1* mainMenu, std::unique_ptr<TForm1> ownMenu);

    std::unique_ptr<TForm1> ownMenu_;  // with the first constructor only

  public:
    TForm1& form1;  // the main window
    TForm2 form2;
    TForm3 form3;
    TForm4 form4;
    TForm5 form5;
    TForm6 form6;
    TForm8 form8;
    TForm7 form7;
    TForm9 form9;

    // The windows made ready for their first showing while the program is idle, in the
    // order a user reaches them; started by the program's start-up.
    void prepareFirstShowings();
    std::unique_ptr<FirstShowPreparation> preparation;

  private:
    QSettings settings_{QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("hobtools"),
                        QStringLiteral("HobCalculator")};

  public:
    DesignDocument document;
};
