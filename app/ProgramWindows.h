#pragma once

#include "app/TForm1.h"
#include "app/TForm6.h"
#include "ui/Unit2/TForm2.h"
#include "ui/Unit3/TForm3.h"
#include "ui/Unit4/TForm4.h"
#include "ui/Unit5/TForm5.h"
#include "ui/Unit7/TForm7.h"
#include "ui/Unit8/TForm8.h"

struct Program;

// All windows of the program, created in this order at start-up and destroyed with it;
// the constructor wires which window opens which.
struct ProgramWindows {
    explicit ProgramWindows(Program& program);

    TForm1 form1;  // the main window
    TForm2 form2;
    TForm3 form3;
    TForm4 form4;
    TForm5 form5;
    TForm6 form6;
    TForm8 form8;
    TForm7 form7;
};
