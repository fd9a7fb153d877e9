#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <memory>
#include <ostream>

#include "window/Program.h"
#include "support/RecordingCanvas.h"
#include "ui/Unit8/TForm8.h"

// The tolerance window over a main menu stand-in, with the printer recording.
class ToleranceFixture : public ::testing::Test {
  protected:
    ToleranceFixture() {
        auto printer = std::make_unique<print::RecordingCanvas>();
        sheet = printer.get();
        program.printer = std::move(printer);
        menu.showWindow();
    }

    void open(int degree, double module) {
        program.design.Degree = degree;
        program.design.Module = module;
        window.showWindow();
    }
    // The user goes to the main menu, new input data is accepted, and the user comes back.
    void returnWith(int degree, double module) {
        program.windows.platformActivated(menu);
        program.design.Degree = degree;
        program.design.Module = module;
        program.windows.platformActivated(window);
    }

    template <typename Control>
    Control* control(const QString& name) {
        auto* found = window.findChild<Control*>(name);
        if (found == nullptr) ADD_FAILURE() << "no control " << name.toStdString();
        return found;
    }
    QLabel* label(const QString& name) { return control<QLabel>(name); }
    QString shown(const QString& name) {
        QLabel* found = label(name);
        return found != nullptr ? found->text() : QString();
    }
    void click(const char* button) {
        QTest::mouseClick(control<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    QTabWidget* pages() { return control<QTabWidget>(QStringLiteral("PaC1")); }
    QString frontSheet() { return pages()->currentWidget()->objectName(); }

    Program program;
    print::RecordingCanvas* sheet = nullptr;
    ProgramWindow menu{program.windows, QStringLiteral("menu"), QSize(406, 316)};
    TForm8 window{program};
};

// The two designs whose values the tests look at in the list, on the sheets and on paper.
struct Design {
    const char* name;
    int degree;
    double module;
    std::array<const char*, 17> listed;  // xd1 .. xd17
};

// Test listings name a design instead of dumping its bytes.
inline void PrintTo(const Design& design, std::ostream* out) {
    *out << design.name;
}

inline const Design DegreeEightModuleFive{"DegreeEightModuleFive",
                                          8,
                                          5,
                                          {"H5", "6", "5", "32", "32", "32", "63", "±80", "12",
                                           "-40", "-", "-", "10", "14", "20", "10", "18"}};
inline const Design DegreeElevenModuleTwenty{"DegreeElevenModuleTwenty",
                                             11,
                                             20,
                                             {"H7", "40", "25", "250", "340", "315", "600", "±160",
                                              "125", "-250", "70", "100", "-", "-", "-", "-", "-"}};
