#pragma once

#include "window/ProgramWindow.h"

struct Program;

// The About box, shown modally from the main menu.
class TForm6 : public ProgramWindow {
    Q_OBJECT
  public:
    explicit TForm6(Program& program, QWidget* parent = nullptr);

    // The box of the credits, 176 pixels high, and the list of keys below them.
    static constexpr int AboutHeight = 288;

  public slots:
    // Shows the box modally and returns when it is closed.
    void showModalWindow();

  private:
    void addKeyList();
};
