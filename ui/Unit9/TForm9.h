#pragma once

#include <optional>
#include <vector>

#include "ui/Unit9/WheelSaveActions.h"
#include "window/Program.h"
#include "window/ProgramWindow.h"

class QLabel;
class WheelPicture;

// The window of the wheel the hob cuts: its tooth spaces and the profile chart from the
// generation of the record as it was when the window was asked for, the measurements of
// both models below, and its sheet. It computes nothing itself: the generation runs when
// the window is asked for, off the interface thread.
class TForm9 : public ProgramWindow {
    Q_OBJECT
  public:
    explicit TForm9(Program& program, QWidget* parent = nullptr);

    // Generates the wheel of the record, its progress shown over `opener`, and shows it;
    // a cancelled generation leaves the window as it was.
    void openFrom(QWidget& opener);

    const ShownWheel* shown() const { return shown_ ? &*shown_ : nullptr; }

  private:
    void createRows();
    void createButtons();
    void showWheel();
    void printSheet(print::Canvas& canvas);

    Program& program_;
    std::optional<ShownWheel> shown_;
    WheelPicture* Image1 = nullptr;  // the tooth spaces
    WheelPicture* Image2 = nullptr;  // the profile chart
    QLabel* LProblem = nullptr;      // why there is no wheel, in place of the drawings
    std::vector<QLabel*> flatValues_;
    std::vector<QLabel*> threadValues_;
};
