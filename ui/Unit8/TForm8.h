#pragma once

#include <array>

#include "design/ToleranceParameters.h"
#include "window/Program.h"
#include "window/ProgramWindow.h"

class QLabel;
class QTabWidget;

// The tolerance window: the checked parameters for the current degree and
// module, each on its tab sheet with its drawings and in the list below, selected anew
// on every activation, and their sheet.
class TForm8 : public ProgramWindow {
    Q_OBJECT
  public:
    explicit TForm8(Program& program, QWidget* parent = nullptr);

  protected:
    void formActivate() override;

  private:
    void captionClick(int tab);
    void Button1Click();
    void Button2Click();
    // The sheet of the list as it stands, on the printer or saved.
    void printSheet(print::Canvas& canvas);

    Program& program_;
    QTabWidget* PaC1 = nullptr;
    std::array<QLabel*, design::ToleranceParameterCount> sheetValues_{};  // L11, LDP2, ...
    std::array<QLabel*, design::ToleranceParameterCount> listValues_{};   // xd1, xd2, ...
};
