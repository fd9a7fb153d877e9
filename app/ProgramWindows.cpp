#include "app/ProgramWindows.h"

#include "app/Program.h"

ProgramWindows::ProgramWindows(Program& program) : form1(program), form6(program) {
    QObject::connect(&form1, &TForm1::aboutRequested, &form6, &TForm6::showModalWindow);
}
