#pragma once

#include <vector>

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
    // The values of the last selection, in the language's words and decimal sign.
    void showInNewLanguage() override;

  private:
    void createRoughnessBlock();
    void createCuttingBlock();

    void Button1Click();
    void Button2Click();
    // The sheet of the last selection, on the printer or saved.
    void printSheet(print::Canvas& canvas);

    Program& program_;
    std::vector<QLabel*> roughness_;  // in the order of RoughnessRows
    QLabel* RR1 = nullptr;
    std::vector<QLabel*> cutting_;  // left and right of each of CuttingRows
};
