// The names of the documents and the files of a design.
#include <gtest/gtest.h>

#include "sheets/DocumentNames.h"
#include "support/QStringPrinting.h"

namespace {

// The module as the sheets write it, the wheel's teeth and the class of the degree; what the
// record does not hold yet is left out.
TEST(DesignName, TellsOneDesignFromTheNext) {
    struct Case {
        int degree;
        double module;
        int teeth;
        const char* name;
    };
    for (const Case& c : {Case{8, 2.5, 40, "Фреза m 2,5 z 40 класс A"},
                          Case{7, 1.125, 17, "Фреза m 1,125 z 17 класс AA"},
                          Case{11, 25, 150, "Фреза m 25 z 150 класс D"}, Case{0, 0, 0, "Фреза"}}) {
        design::HobDesign d;
        d.Degree = c.degree;
        d.Module = c.module;
        d.Zk = c.teeth;
        EXPECT_EQ(designName(d), QString::fromUtf8(c.name));
    }
}

// A document is titled by its sheet and its design; one that no one named keeps the
// program's title.
TEST(DocumentName, TitlesBySheetAndDesign) {
    design::HobDesign d;
    d.Degree = 9;
    d.Module = 4;
    d.Zk = 60;
    EXPECT_EQ(designDocument(TypeSheetName, d).title(),
              QStringLiteral("Тип фрезы — Фреза m 4 z 60 класс B"));
    EXPECT_EQ(print::DocumentName{}.title(), QStringLiteral("Расчет червячной фрезы"));
}

}  // namespace
