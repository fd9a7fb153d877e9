#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "support/QStringPrinting.h"
#include "support/RecordingCanvas.h"
#include "support/WindowChecks.h"
#include "window/Program.h"
#include "window/ProgramWindow.h"

// A window of the program under test over a main menu stand-in, with the printer
// recording. The window is created but not shown.
template <typename Window>
class WindowFixture : public ::testing::Test {
  protected:
    WindowFixture() {
        auto printer = std::make_unique<print::RecordingCanvas>();
        sheet = printer.get();
        program.printer = std::move(printer);
        menu.showWindow();
    }

    template <typename Control>
    Control* control(const QString& name) {
        return findControl<Control>(window, name);
    }
    QString shown(const QString& label) { return labelText(window, label); }
    void click(const QString& button) { clickButton(window, button); }

    Program program;
    print::RecordingCanvas* sheet = nullptr;
    ProgramWindow menu{program.windows, QStringLiteral("menu"), QSize(406, 316)};
    Window window{program};
};
