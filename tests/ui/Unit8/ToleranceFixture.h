#pragma once

#include <QLabel>
#include <QTabWidget>
#include <array>
#include <ostream>

#include "support/WindowFixture.h"
#include "ui/Unit8/TForm8.h"

// The tolerance window over a main menu stand-in.
class ToleranceFixture : public WindowFixture<TForm8> {
  protected:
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

    QLabel* label(const QString& name) { return control<QLabel>(name); }
    QTabWidget* pages() { return control<QTabWidget>(QStringLiteral("PaC1")); }
    QString frontSheet() { return pages()->currentWidget()->objectName(); }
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
