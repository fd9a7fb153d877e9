#pragma once

#include <string>

namespace design {

// The checked parameters of the hob, micrometres but for the bore fit; ToleranceParameters
// describes each of them.
struct ToleranceList {
    std::string BoreFit;
    int CollarRadialRunout = 0;
    int CollarAxialRunout = 0;
    int TipRadialRunout = 0;
    int RakeFaceProfile = 0;
    int AdjacentPitchDifference = 0;
    int AccumulatedPitchError = 0;
    int FluteDirection = 0;
    int ToothProfile = 0;
    int ToothThickness = 0;
    int AxialPitch = 0;
    int AxialPitchOverThree = 0;
    int HelixToothToTooth = 0;
    int HelixOneTurn = 0;
    int HelixThreeTurns = 0;
    int EngagementToothToTooth = 0;
    int EngagementError = 0;
};

// What the selection keeps from one call to the next, for the run of the program.
struct ToleranceState {
    int ModuleRange = 0;  // 1..6; 0 until a module in 1..25 has been seen
    std::string BoreFit = "H5";
    int FluteDirection = 0;
};

ToleranceList SelectTolerances(ToleranceState& state, int Degree, double Module);

}  // namespace design
