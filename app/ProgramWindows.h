#pragma once

#include "app/TForm1.h"
#include "app/TForm6.h"

struct Program;

// All windows of the program, created in this order at start-up and destroyed with it.
// The order of creation is TForm1, TForm2, TForm3, TForm4, TForm5, TForm6, TForm8,
// TForm7: a further window goes in as a member at its place in that order, and its
// signals are wired in the constructor.
struct ProgramWindows {
    explicit ProgramWindows(Program& program);

    TForm1 form1;  // the main window
    TForm6 form6;
};
