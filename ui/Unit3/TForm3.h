#pragma once

#include <array>
#include <vector>

#include "window/Program.h"
#include "window/ProgramWindow.h"
#include "design/HobTypeChoices.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The hob type window: the accuracy class, the admissible hob types, the design
// options, the input data for reference and the type sheet.
class TForm3 : public ProgramWindow {
    Q_OBJECT
  public:
    explicit TForm3(Program& program, QWidget* parent = nullptr);

    // A design opened from a file, after the main menu's B2 step: the window's activation,
    // then the choices made as a user makes them (the type button checked, the options
    // chosen from their lists) and stored as "Далее >>" stores them, without going on to
    // the next window. False, with the rule's message shown, when they are not stored.
    bool enterAndStoreChoices(const design::HobTypeTexts& choices);

  signals:
    // "Далее >>" has stored the choices: the main dimensions window is to be shown.
    void mainDimensionsRequested();
    // "Дополнитльно ...": the roughness and cutting conditions window is to be shown.
    void roughnessRequested();

  protected:
    void formActivate() override;
    // The class and the input data, in the language's words and decimal sign.
    void showInNewLanguage() override;

  private:
    void createLayout();
    void createInputSummary();
    void orderTabs();

    void Button1Click();
    // The storing of "Далее >>"; true when the choices are stored.
    bool storeChoices();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    // The type sheet as the window shows it, on the printer or saved.
    void printSheet(print::Canvas& canvas);

    void clearTypeButtons();
    int checkedType() const;

    Program& program_;
    QLabel* LKl = nullptr;
    std::array<QRadioButton*, 3> typeButtons_{};  // RB1, RB2, RB3
    QComboBox* Box1 = nullptr;
    QComboBox* Box2 = nullptr;
    QComboBox* Box3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QCheckBox* Chekb1 = nullptr;
    std::vector<QLabel*> inputValues_;  // id1 .. id5
};
