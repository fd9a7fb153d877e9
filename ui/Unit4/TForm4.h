#pragma once

#include <array>

#include "window/Program.h"
#include "window/ProgramWindow.h"

class QLabel;
class PrintBitmap;

// The main dimensions window: the main dimensions computed anew on every activation,
// beside the drawing of the hob, and their sheet.
class TForm4 : public ProgramWindow {
    Q_OBJECT
  public:
    explicit TForm4(Program& program, QWidget* parent = nullptr);

  signals:
    // "Далее >>": the tooth profile window is to be shown; this window stays open.
    void toothProfileRequested();

  protected:
    void formActivate() override;

  private:
    void createRows();
    void createButtons();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void BitBtn1Click();
    // The sheet of the last calculation, on the printer or saved.
    void printSheet(print::Canvas& canvas);

    Program& program_;
    // LZ0, LDA0, LK, LDM0, LGM0, LPZ, LLR, LBur, LL, LD0, LDB, LHk
    std::array<QLabel*, 12> values_{};
    PrintBitmap* Sh1 = nullptr;
};
