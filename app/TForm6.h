#pragma once

#include "window/ProgramWindow.h"

struct Program;

// The About box, shown modally from the main menu.
class TForm6 : public ProgramWindow {
    Q_OBJECT
  public:
    explicit TForm6(Program& program, QWidget* parent = nullptr);

  public slots:
    // Shows the box modally and returns when it is closed.
    void showModalWindow();
};
