#pragma once

#include <array>

#include "window/Program.h"
#include "window/ProgramWindow.h"
#include "design/InputRules.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

// The input window: the five values of the gear to be cut, the module series beside
// the module, their confirmation with OK and their sheet.
class TForm2 : public ProgramWindow {
    Q_OBJECT
  public:
    explicit TForm2(Program& program, QWidget* parent = nullptr);

    // The five texts as the fields hold them.
    design::InputTexts texts() const;
    // A design opened from a file: the texts put into the fields as a user would choose or
    // type them, then OK. False, with the rule's warning shown, when OK refuses them.
    bool enterAndConfirm(const design::InputTexts& texts);

  signals:
    // A field's text changed, by the user or by program.
    void textsEdited();
    // OK accepted the input data and closed the window: the main menu's B2 and B3 are
    // to be enabled.
    void inputConfirmed();

  protected:
    // The module's series row, in the language's words.
    void showInNewLanguage() override;

  private:
    void createLayout();
    void watchKeys();
    void orderTabs();

    // Key-down in any of the five fields: Enter moves on in the tab order.
    bool FieldKeyDown(QWidget* field, const QKeyEvent& key);
    // Key-down in the degree, material and height fields: no key changes their value.
    bool FixedFieldKeyDown(QWidget* field, const QKeyEvent& key);
    bool FixedFieldKeyPress(char32_t key);
    bool BoxMkKeyPress(char32_t key);
    bool EdZkKeyPress(char32_t key);
    void BoxMkChange();
    void BoxKeyUp();

    void Button1Click();
    // OK; true when it accepted the texts.
    bool Button2Click();
    void Button3Click();
    // "Сохранить лист в PDF...": the sheet of "Печать", saved.
    void saveSheet();
    void printSheet(print::Canvas& canvas);

    Program& program_;
    QComboBox* BoxST = nullptr;
    QComboBox* BoxMk = nullptr;
    QLabel* InfM = nullptr;
    QLineEdit* EdZk = nullptr;
    QComboBox* Box = nullptr;
    QComboBox* BoxKv = nullptr;
    std::array<QWidget*, 8> tabOrder_{};
};
