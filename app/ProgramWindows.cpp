/*
 * Builds the windows and connects their signals, so that one window can ask for another without
 * knowing it. Both public constructors go through the private one, which takes either a menu from
 * outside or one to own.
 */
#include "app/ProgramWindows.h"

#include "window/Program.h"

ProgramWindows::ProgramWindows(Program& program)
    : ProgramWindows(program, nullptr, std::make_unique<TForm1>(program)) {}

ProgramWindows::ProgramWindows(Program& program, TForm1& mainMenu)
    : ProgramWindows(program, &mainMenu, nullptr) {}

// Exactly one of the two menus is set. Members are built in the order of their declaration:
// ownMenu_ comes before form1, which may refer to it, and document comes last, after the windows
// and the settings_ it is given.
ProgramWindows::ProgramWindows(Program& program, TForm1* mainMenu, std::unique_ptr<TForm1> ownMenu)
    : ownMenu_(std::move(ownMenu)),
      form1(mainMenu != nullptr ? *mainMenu : *ownMenu_),
      form2(program),
      form3(program),
      form4(program),
      form5(program),
      form6(program),
      form8(program),
      form7(program),
      form9(program),
      document(program, *this, settings_) {
    QObject::connect(&form1, &TForm1::inputRequested, &form2, &ProgramWindow::showWindow);
    QObject::connect(&form2, &TForm2::inputConfirmed, &form1,
                     [this] { form1.setDesignStepsEnabled(true); });
    QObject::connect(&form1, &TForm1::designRequested, &form3, &ProgramWindow::showWindow);
    QObject::connect(&form1, &TForm1::tolerancesRequested, &form8, &ProgramWindow::showWindow);
    QObject::connect(&form1, &TForm1::aboutRequested, &form6, &TForm6::showModalWindow);
    QObject::connect(&form3, &TForm3::mainDimensionsRequested, &form4, &ProgramWindow::showWindow);
    QObject::connect(&form3, &TForm3::roughnessRequested, &form7, &ProgramWindow::showWindow);
    QObject::connect(&form4, &TForm4::toothProfileRequested, &form5, &ProgramWindow::showWindow);
    // form9 is told which window asked, so it is opened through a lambda and not by showWindow.
    QObject::connect(&form5, &TForm5::wheelRequested, &form9, [this] { form9.openFrom(form5); });
    QObject::connect(&form1, &TForm1::wheelRequested, &form9, [this] { form9.openFrom(form1); });
}

void ProgramWindows::prepareFirstShowings() {
    // The preparation is given plain pointers to the windows; declared after them, it is destroyed
    // before them.
    preparation = std::make_unique<FirstShowPreparation>(
        std::vector<QWidget*>{&form2, &form6, &form3, &form4, &form5, &form7, &form8});
}
