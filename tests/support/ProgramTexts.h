#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct ProgramWindows;
struct Program;

// The inputs of a design as a user chooses them in the windows: the five input texts (as
// the Russian windows offer them) and the hob type window's choices by their place in
// their lists.
struct DesignWalk {
    const char* name;
    const char* degree;
    const char* module;
    const char* teeth;
    int material;  // index in the material list
    int height;    // index in the height coefficient list
    int type;      // 1..3, the type button
    int relief;    // index in the relief angle list
    int hand;      // index in the hand list
    int profile;   // index in the profile list
};

// The three designs whose texts are kept: the windows' first values, a left-hand unground
// solid hob, the largest assembled one.
extern const std::vector<DesignWalk> KeptDesigns;

// Every text of every window: each control in creation order with its class, name, place,
// visibility and text (a combo's list and current text, a window's caption, the context
// menu's entries), one line each.
QStringList windowTexts(ProgramWindows& windows);

// Walks a design through the windows (input, hob type, main dimensions, tooth profile,
// roughness, tolerances), printing each window's sheet to the program's recording printer.
// Returns the windows' texts after the walk and every text the sheets drew, with its
// place and font, and the warnings and errors that came up.
QStringList walkDesign(Program& program, ProgramWindows& windows, const DesignWalk& design);

// The warnings and errors of refused input in the input window, the hob type window and the
// main menu's report, each with the texts that caused it.
QStringList refusalTexts(Program& program, ProgramWindows& windows);
