// The language of the program: chosen in the main menu or with --lang, kept in the settings,
// shown at once in every open window; Russian whatever the system's locale says.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <memory>
#include <vector>

#include "app/LanguageChoice.h"
#include "app/LanguageOption.h"
#include "wording/Catalogue.h"
#include "app/ProgramWindows.h"
#include "support/QStringPrinting.h"
#include "support/RecordingCanvas.h"
#include "window/Program.h"

namespace {

using wording::Language;

// The settings of the run stay in the test's own folder.
class LanguageSettings : public ::testing::Test {
  protected:
    LanguageSettings() {
        QStandardPaths::setTestModeEnabled(true);
        // Cleared before the test as well as after it, so that a language kept by an earlier run
        // cannot pass for the default.
        QSettings(QStringLiteral("hobtools"), QStringLiteral("HobCalculator")).clear();
    }
    ~LanguageSettings() override {
        // The language belongs to the whole process, not to a window. It is put back here because
        // a failed ASSERT leaves a test body early, and the tests that follow expect Russian
        // texts.
        wording::useLanguage(Language::Russian);
        QSettings(QStringLiteral("hobtools"), QStringLiteral("HobCalculator")).clear();
    }
};

// One command line before and after takeLanguageOption. The language is empty both when the option
// is absent and when it is refused; only the refused flag tells the two apart.
struct Arguments {
    std::vector<std::string> given;
    std::vector<std::string> kept;
    std::optional<Language> language;
    bool refused;
};

TEST(LanguageOption, IsTakenOutWhereverItStands) {
    // A refused option is still taken out, together with its value: "--lang de" leaves just "hob".
    // "--language" stays, since the name must match in full and not by its beginning.
    const Arguments cases[] = {
        {{"hob"}, {"hob"}, std::nullopt, false},
        {{"hob", "--lang", "en"}, {"hob"}, Language::English, false},
        {{"hob", "--json", "--lang=ru", "--teeth", "40"},
         {"hob", "--json", "--teeth", "40"},
         Language::Russian,
         false},
        {{"hob", "--lang", "de"}, {"hob"}, std::nullopt, true},
        {{"hob", "--lang"}, {"hob"}, std::nullopt, true},
        {{"hob", "--language", "en"}, {"hob", "--language", "en"}, std::nullopt, false},
    };
    for (const Arguments& c : cases) {
        // argv needs writable characters, so the strings are copied. The pointers stay good
        // because storage is not resized after they are taken.
        std::vector<std::string> storage = c.given;
        std::vector<char*> argv;
        for (std::string& s : storage) argv.push_back(s.data());
        // The closing null, as main receives it. It is not counted in argc: "hob --lang en" gives
        // argc 3 and four pointers.
        argv.push_back(nullptr);
        int argc = static_cast<int>(c.given.size());
        const LanguageOption option = takeLanguageOption(argc, argv.data());
        // argc has been lowered by the call. With "--lang=ru" in the middle it goes from 5 to 4,
        // and "--teeth" and "40" move up to close the gap.
        std::vector<std::string> kept(argv.begin(), argv.begin() + argc);
        EXPECT_EQ(kept, c.kept) << c.given.back();
        EXPECT_EQ(argv[argc], nullptr);
        EXPECT_EQ(option.language, c.language) << c.given.back();
        EXPECT_EQ(!option.refusal.empty(), c.refused) << c.given.back();
    }
}

TEST_F(LanguageSettings, RussianUnlessChosenWhateverTheLocale) {
    // Set before the first read: a default that followed the locale would give English here.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(savedLanguage(), Language::Russian);
    saveLanguage(Language::English);
    EXPECT_EQ(savedLanguage(), Language::English);
    saveLanguage(Language::Russian);
    EXPECT_EQ(savedLanguage(), Language::Russian);
    // The default locale is shared by the process as well, so the tests after this one do not run
    // under the American one.
    QLocale::setDefault(QLocale::c());
}

// The entry of the main menu's context menu switches every window at once, open or not,
// and keeps the choice.
TEST_F(LanguageSettings, SwitchesEveryOpenWindowAtOnce) {
    Program program;
    program.printer = std::make_unique<print::RecordingCanvas>();
    ProgramWindows windows(program);
    windows.form1.showWindow();
    // The forms 1 and 8 are shown and form6 is not, so the caption of form6 below covers a window
    // that is not open.
    windows.form8.showWindow();

    auto* english = windows.form1.findChild<QAction*>(QStringLiteral("LanguageEnglish"));
    auto* russian = windows.form1.findChild<QAction*>(QStringLiteral("LanguageRussian"));
    ASSERT_NE(english, nullptr);
    ASSERT_NE(russian, nullptr);
    EXPECT_TRUE(russian->isChecked());
    const auto b1 = [&] {
        return windows.form1.findChild<QPushButton*>(QStringLiteral("B1"))->text();
    };
    EXPECT_EQ(b1(), QStringLiteral("Исходные данные для проектирования"));

    english->trigger();
    // Lets pending events run before the texts are read, in case a window renews its texts on a
    // posted event.
    QApplication::processEvents();
    EXPECT_EQ(wording::currentLanguage(), Language::English);
    EXPECT_EQ(savedLanguage(), Language::English);
    EXPECT_TRUE(english->isChecked());
    EXPECT_EQ(b1(), QStringLiteral("Input data for the design"));
    EXPECT_EQ(windows.form1.windowTitle(), QStringLiteral("Gear cutting tool design"));
    EXPECT_EQ(windows.form6.windowTitle(), QStringLiteral("About the program"));
    EXPECT_EQ(windows.form8.findChild<QLabel*>(QStringLiteral("Label36"))->text(),
              QStringLiteral("1. Mounting bore diameter :"));

    // The way back shows that the Russian texts return and that the new choice replaces the
    // English one in the settings.
    russian->trigger();
    QApplication::processEvents();
    EXPECT_EQ(savedLanguage(), Language::Russian);
    EXPECT_EQ(b1(), QStringLiteral("Исходные данные для проектирования"));
    EXPECT_EQ(windows.form1.windowTitle(), QStringLiteral("Расчет зуборезного инструмента"));
    EXPECT_EQ(windows.form8.findChild<QLabel*>(QStringLiteral("Label36"))->text(),
              QStringLiteral("1. Диаметр посадочного отверстия :"));
}

}  // namespace
