#pragma once

#include <vector>

#include "window/Program.h"
#include "window/ProgramWindow.h"

class QLabel;
class DrawingPicture;

// The tooth profile window: the profile in the normal and the axial section computed
// anew on every activation, beside the two profile drawings, and their sheet. The
// last window of the design chain.
class TForm5 : public ProgramWindow {
    Q_OBJECT
  public:
    explicit TForm5(Program& program, QWidget* parent = nullptr);

  signals:
    // "Нарезаемое колесо...": the wheel this profile cuts.
    void wheelRequested();

  protected:
    void formActivate() override;
    // The results of the last calculation, with the language's decimal sign.
    void showInNewLanguage() override;

  private:
    void createHeadings();
    void createRows();
    void createDrawings();
    void createButtons();

    void Button1Click();
    void Button2Click();
    void Button4Click();
    // The sheet of the last calculation, on the printer or saved.
    void printSheet(print::Canvas& canvas);

    Program& program_;
    bool calculated_ = false;  // the record holds results since this window's activation
    // The value labels in the order of NormalSectionRows and AxialSectionRows.
    std::vector<QLabel*> normalValues_;
    std::vector<QLabel*> axialValues_;
    DrawingPicture* Image1 = nullptr;  // the normal section
    DrawingPicture* Image2 = nullptr;  // the axial section
};
