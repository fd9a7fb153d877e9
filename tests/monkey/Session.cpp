/*
 * Starts the program with a recording printer and listens to three window signals, from which it
 * keeps the facts that the checks later compare the program with.
 */
#include "Session.h"

#include <memory>

#include "app/StartUp.h"

ConfirmedInputs inputsOf(const design::HobDesign& record) {
    return {record.Degree, record.Module, record.Zk, record.WheelMaterial, record.HeightFactor};
}

// Members are initialised in declaration order, so started_ must stay declared before the
// reference bound to what it owns.
Session::Session() : started_(startBehindMainMenu(program, menu_)), windows(*started_) {
    program.printer = std::make_unique<print::RecordingCanvas>();
    QObject::connect(&windows.form2, &TForm2::inputConfirmed, &windows.form2, [this] {
        confirmed = inputsOf(program.design);
        typeStored = false;
    });
    // Counts only until the next accepted OK, which resets it.
    QObject::connect(&windows.form3, &TForm3::mainDimensionsRequested, &windows.form3,
                     [this] { typeStored = true; });
    QObject::connect(&windows.form1, &TForm1::programEnded, &windows.form1,
                     [this] { ended = true; });
}

print::RecordingCanvas& Session::canvas() {
    // The cast holds only while the printer is the one the constructor installed.
    return static_cast<print::RecordingCanvas&>(program.canvas());
}

std::array<ProgramWindow*, 7> Session::reachable() {
    return {&windows.form1, &windows.form2, &windows.form3, &windows.form4,
            &windows.form5, &windows.form7, &windows.form8};
}
