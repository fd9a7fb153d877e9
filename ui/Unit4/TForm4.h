#pragma once

#include <vector>

#include "window/Program.h"
#include "window/ProgramWindow.h"

class QLabel;
class DrawingPicture;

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
    // The results of the last calculation, with the language's decimal sign.
    void showInNewLanguage() override;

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
    bool calculated_ = false;  // the record holds results since this window's activation
    std::vector<QLabel*> values_;  // in the order of MainDimensionRows
    DrawingPicture* Image1 = nullptr;
};
