#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "window/Program.h"
#include "support/RecordingCanvas.h"
#include "ui/Unit7/TForm7.h"

// The roughness window over a main menu stand-in, with the printer recording.
class RoughnessFixture : public ::testing::Test {
  protected:
    RoughnessFixture() {
        auto printer = std::make_unique<print::RecordingCanvas>();
        sheet = printer.get();
        program.printer = std::move(printer);
        menu.showWindow();
    }

    void input(int degree, double module, const char* material) {
        program.design.Degree = degree;
        program.design.Module = module;
        program.design.WheelMaterial = material;
    }
    QString shown(const char* label) {
        auto* found = window.findChild<QLabel*>(QString::fromLatin1(label));
        if (found == nullptr) {
            ADD_FAILURE() << "no label " << label;
            return {};
        }
        return found->text();
    }
    void click(const char* button) {
        QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
    }

    Program program;
    print::RecordingCanvas* sheet = nullptr;
    ProgramWindow menu{program.windows, QStringLiteral("menu"), QSize(406, 316)};
    TForm7 window{program};
};
