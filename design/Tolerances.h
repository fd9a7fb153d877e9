#pragma once

#include <string>

namespace design {

// The seventeen checked parameters of the hob, micrometres but for the bore fit.
// A tabulated 0 means the class has no value for that parameter.
struct ToleranceList {
    std::string BoreFit;                // 1
    int CollarRadialRunout = 0;         // 2
    int CollarAxialRunout = 0;          // 3
    int TipRadialRunout = 0;            // 4
    int RakeFaceProfile = 0;            // 5
    int AdjacentPitchDifference = 0;    // 6
    int AccumulatedPitchError = 0;      // 7
    int FluteDirection = 0;             // 8, plus or minus
    int ToothProfile = 0;               // 9
    int ToothThickness = 0;             // 10, towards minus
    int AxialPitch = 0;                 // 11
    int AxialPitchOverThree = 0;        // 12
    int HelixToothToTooth = 0;          // 13
    int HelixOneTurn = 0;               // 14
    int HelixThreeTurns = 0;            // 15
    int EngagementToothToTooth = 0;     // 16
    int EngagementError = 0;            // 17
};

// What the selection keeps from one call to the next, for the run of the program.
struct ToleranceState {
    int ModuleRange = 0;  // 1..6; 0 until a module in 1..25 has been seen
    std::string BoreFit = "H5";
    int FluteDirection = 0;
};

ToleranceList SelectTolerances(ToleranceState& state, int Degree, double Module);

}  // namespace design
