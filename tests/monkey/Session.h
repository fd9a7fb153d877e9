#pragma once

#include <QObject>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "window/Program.h"
#include "app/ProgramWindows.h"
#include "support/RecordingCanvas.h"

// The five inputs as OK accepted them.
struct ConfirmedInputs {
    int Degree;
    double Module;
    int Zk;
    std::string WheelMaterial;
    double HeightFactor;

    bool operator==(const ConfirmedInputs&) const = default;
};

ConfirmedInputs inputsOf(const design::HobDesign& record);

// One run of the program as main() starts it (the main menu shown first, the other
// windows made behind it), printing to a recording canvas, with what the monkey
// remembers of the run.
class Session {
  public:
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Program program;

  private:
    TForm1 menu_{program};
    std::unique_ptr<ProgramWindows> started_;

  public:
    ProgramWindows& windows;

    print::RecordingCanvas& canvas();
    // The windows of the program that the user can reach, the main menu first.
    std::array<ProgramWindow*, 7> reachable();

    // Set by each OK that the input window accepted.
    std::optional<ConfirmedInputs> confirmed;
    // "Далее >>" of the type window stored a type since the last accepted OK.
    bool typeStored = false;
    // The main window closed: the program has ended.
    bool ended = false;
    // What each window showed when it was last seen active.
    std::map<const ProgramWindow*, QStringList> lastSeen;
};
