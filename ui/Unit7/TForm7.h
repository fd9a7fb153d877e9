#pragma once

#include <array>

#include "window/Program.h"
#include "window/ProgramWindow.h"

class QLabel;

// The roughness and cutting conditions window: the recommendations for the current
// input data, selected anew on every activation, and their sheet.
class TForm7 : public ProgramWindow {
    Q_OBJECT
  public:
    explicit TForm7(Program& program, QWidget* parent = nullptr);

  protected:
    void formActivate() override;

  private:
    void createRoughnessBlock();
    void createCuttingBlock();

    void Button1Click();
    void Button2Click();
    // The sheet of the last selection, on the printer or saved.
    void printSheet(print::Canvas& canvas);

    Program& program_;
    std::array<QLabel*, 6> roughness_{};  // LRa1 .. LRa6
    QLabel* RR1 = nullptr;
    QLabel* RR3 = nullptr;
    QLabel* RR33 = nullptr;
    QLabel* RR4 = nullptr;
    QLabel* RR44 = nullptr;
};
