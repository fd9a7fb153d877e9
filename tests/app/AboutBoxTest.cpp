/*
 * Compares the about box with a table of its labels' places, font heights and colours, then closes
 * it with a click on its button. Both tests find the widgets by object name, so renaming one
 * breaks them. The fixture gives each test a new program and a new box. The box is shown modally,
 * so the click is handed over as a second function together with the call that shows it.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "support/ModalAnswer.h"
#include "support/QStringPrinting.h"
#include "print/Typefaces.h"
#include "window/Fonts.h"
#include "window/Program.h"
#include "app/TForm6.h"

namespace {

struct Line {
    const char* name;
    QPoint position;
    int height;
    QColor colour;
};

// Positions are relative to the label's parent, and heights are the pixel sizes of the font, not
// of the label.
const Line aboutLines[] = {
    {"Label1", {60, 5}, 16, Maroon},      {"Label2", {23, 25}, 16, Navy},
    {"Label3", {89, 42}, 16, Navy},       {"Label4", {23, 70}, 13, Qt::black},
    {"Label5", {64, 86}, 13, Qt::black},  {"Label6", {23, 112}, 13, Qt::black},
    {"Label7", {64, 128}, 13, Qt::black}, {"Label8", {141, 154}, 12, Navy},
};

class AboutBox : public ::testing::Test {
  protected:
    QLabel* label(const char* name) { return about.findChild<QLabel*>(name); }

    Program program;
    // Declared after program, which it takes: members are constructed in the order of their
    // declaration and destroyed in reverse.
    TForm6 about{program};
};

TEST_F(AboutBox, HasItsCaptionSizeAndLines) {
    EXPECT_EQ(about.windowTitle(), QStringLiteral("О программе"));
    // The credits keep their 176 pixels; the list of keys lies below them.
    EXPECT_EQ(about.size(), QSize(308, TForm6::AboutHeight));
    // The keys are told from the other labels by the start of their object names.
    for (QLabel* below : about.findChildren<QLabel*>()) {
        if (below->objectName().startsWith("Key")) {
            EXPECT_GE(below->y(), 176) << below->text().toStdString();
            EXPECT_LE(below->geometry().right(), about.width()) << below->text().toStdString();
            EXPECT_LE(below->geometry().bottom(), about.height()) << below->text().toStdString();
        }
    }
    for (const Line& line : aboutLines) {
        QLabel* found = label(line.name);
        // A missing label ends the test here, since the checks below read through the pointer.
        ASSERT_NE(found, nullptr) << line.name;
        EXPECT_EQ(found->pos(), line.position) << line.name;
        EXPECT_EQ(found->font().family(), print::installedFace(ArialFace)) << line.name;
        EXPECT_EQ(found->font().pixelSize(), line.height) << line.name;
        EXPECT_TRUE(found->font().bold()) << line.name;
        EXPECT_EQ(found->palette().color(QPalette::WindowText), line.colour) << line.name;
        // Every line fits into the box.
        EXPECT_LE(found->geometry().right(), about.width()) << line.name;
    }
    EXPECT_EQ(label("Label1")->text(), QStringLiteral("Расчет червячных фрез"));
    EXPECT_EQ(label("Label4")->text(), QStringLiteral("Программу составил :"));
    EXPECT_EQ(label("Label6")->text(), QStringLiteral("Руководитель : "));
    EXPECT_EQ(label("Label8")->text(), QStringLiteral("2000 "));

    auto* ok = about.findChild<QPushButton*>("Button1");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(246, 148, 57, 23));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
}

TEST_F(AboutBox, OkClosesTheBoxWithTheResultOk) {
    const bool answered =
        answerModal([&] { about.showModalWindow(); },
                    [&](QWidget&) {
                        QTest::mouseClick(about.findChild<QPushButton*>("Button1"), Qt::LeftButton);
                    });
    ASSERT_TRUE(answered);
    EXPECT_EQ(about.result(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}

}  // namespace
