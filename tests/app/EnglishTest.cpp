// The program in English: every window and sheet of three designs walked with no text left
// in Russian and none wider than its control; the number fields take both decimal signs; a
// pseudo-translation (every text 40 % longer) lists what would clip.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <iostream>
#include <memory>

#include "app/ProgramWindows.h"
#include "support/ProgramTexts.h"
#include "support/QStringPrinting.h"
#include "support/RecordingCanvas.h"
#include "window/Program.h"
#include "wording/Catalogue.h"

namespace {

using wording::Language;

struct EnglishRun : ::testing::Test {
    EnglishRun() {
        wording::useLanguage(Language::English);
        program.printer = std::make_unique<print::RecordingCanvas>();
        windows = std::make_unique<ProgramWindows>(program);
    }
    ~EnglishRun() override {
        windows.reset();
        wording::useLanguage(Language::Russian);
    }
    std::vector<QWidget*> all() const {
        return {&windows->form1, &windows->form2, &windows->form3, &windows->form4,
                &windows->form5, &windows->form6, &windows->form7, &windows->form8,
                &windows->form9};
    }
    Program program;
    std::unique_ptr<ProgramWindows> windows;
};

// The lines with a Cyrillic letter, but for the entry that names the languages in themselves.
QStringList russianLines(const QStringList& lines) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList found;
    for (const QString& line : lines) {
        if (line.contains(QStringLiteral("Язык / Language")) || line.contains(QStringLiteral("Русский")))
            continue;
        if (line.contains(cyrillic)) found << line;
    }
    return found;
}

QString textOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return group->title();
    return {};
}

// Each shown label, button and group box whose text needs more room than it has, or that
// reaches out of its window: "window/control: text (needs N, has M)".
QStringList clippedControls(const std::vector<QWidget*>& windows) {
    QStringList clipped;
    for (QWidget* window : windows) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const QString text = textOf(*control);
            if (text.isEmpty() || !control->isVisibleTo(window)) continue;
            const auto* label = qobject_cast<const QLabel*>(control);
            if (label != nullptr && (label->wordWrap() || label->pixmap().isNull() == false))
                continue;
            // A push button's own least width is the style's, not its text's.
            const bool push = qobject_cast<const QPushButton*>(control) != nullptr;
            const int needs = push ? control->fontMetrics().horizontalAdvance(text) + 6
                                   : control->sizeHint().width();
            const QWidget* parent = control->parentWidget();
            if (needs > control->width() || !parent->rect().contains(control->geometry())) {
                clipped << QStringLiteral("%1/%2: %3 (needs %4, has %5)")
                               .arg(window->objectName().isEmpty()
                                        ? QString::fromLatin1(window->metaObject()->className())
                                        : window->objectName(),
                                    control->objectName(), text)
                               .arg(needs)
                               .arg(control->width());
            }
        }
    }
    return clipped;
}

TEST_F(EnglishRun, EveryWindowAndSheetOfThreeDesignsSpeaksEnglish) {
    EXPECT_EQ(russianLines(windowTexts(*windows)), QStringList());
    for (const DesignWalk& design : KeptDesigns) {
        SCOPED_TRACE(design.name);
        const QStringList lines = walkDesign(program, *windows, design);
        EXPECT_EQ(russianLines(lines), QStringList());
        // Decimal points in what is shown and printed.
        static const QRegularExpression comma(QStringLiteral("\\d,\\d"));
        static const QRegularExpression place(QStringLiteral("-?\\d+,-?\\d+ \\d+x\\d+"));
        QStringList commas;
        for (const QString& line : lines)
            if (QString(line).remove(place).contains(comma)) commas << line;
        EXPECT_EQ(commas, QStringList());
    }
}

// The wheel's window, opened from the tooth profile window: its caption, texts and entries.
TEST_F(EnglishRun, TheWheelWindowSpeaksEnglish) {
    walkDesign(program, *windows, KeptDesigns.front());
    windows->form9.openFrom(windows->form5);
    QStringList lines{windows->form9.windowTitle()};
    for (const QWidget* control : windows->form9.findChildren<QWidget*>())
        lines += textOf(*control);
    for (const QAction* action : windows->form9.actions()) lines += action->text();
    EXPECT_EQ(russianLines(lines), QStringList());
    EXPECT_EQ(clippedControls({&windows->form9}), QStringList());
}

// The tooltips of every window and control, line by line.
TEST_F(EnglishRun, EveryToolTipSpeaksEnglish) {
    walkDesign(program, *windows, KeptDesigns.front());
    QStringList lines;
    for (QWidget* window : all()) {
        lines += window->toolTip().split(u'\n');
        for (const QWidget* control : window->findChildren<QWidget*>())
            lines += control->toolTip().split(u'\n');
    }
    EXPECT_EQ(russianLines(lines), QStringList());
}

TEST_F(EnglishRun, NoTextIsWiderThanItsControl) {
    walkDesign(program, *windows, KeptDesigns.back());
    EXPECT_EQ(clippedControls(all()), QStringList());
}

// The module field takes the point and, in English, the comma as a point.
TEST_F(EnglishRun, TheModuleTakesBothDecimalSigns) {
    windows->form2.showWindow();
    auto* module = windows->form2.findChild<QComboBox*>(QStringLiteral("BoxMk"));
    ASSERT_NE(module, nullptr);
    for (const QString& typed : {QStringLiteral("2,25"), QStringLiteral("2.25")}) {
        module->lineEdit()->clear();
        QTest::keyClicks(module->lineEdit(), typed);
        EXPECT_EQ(module->currentText(), QStringLiteral("2.25")) << typed.toStdString();
    }
}

// English texts 40 % longer (padded with '~'), as a longer language would be.
class LongerTexts : public QTranslator {
  public:
    explicit LongerTexts(const QTranslator& english) : english_(english) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        const QString text = english_.translate(context, source, disambiguation, n);
        if (text.isEmpty()) return text;
        return text + QString(text.size() * 2 / 5, u'~');
    }

  private:
    const QTranslator& english_;
};

// Not a rule the program keeps: it lists the controls a longer language would overflow.
TEST_F(EnglishRun, PseudoTranslationListsWhatWouldClip) {
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/hob_en.qm")));
    LongerTexts longer(english);
    QCoreApplication::installTranslator(&longer);
    QApplication::processEvents();
    walkDesign(program, *windows, KeptDesigns.back());
    const QStringList clipped = clippedControls(all());
    QCoreApplication::removeTranslator(&longer);
    std::cout << "pseudo-translation (+40 %): " << clipped.size() << " controls would clip\n";
    for (const QString& line : clipped) std::cout << "  " << line.toStdString() << '\n';
    SUCCEED();
}

// The command line in English for one run: its help and its refusals, the Russian input
// texts it takes (materials, "Сталь 45") left as they are.
TEST(EnglishCommandLine, HelpAndRefusalsSpeakEnglish) {
    static const QRegularExpression russianOutsideQuotes(
        QStringLiteral("^[^\"]*[\\x{0400}-\\x{04FF}]|\"[^\"]*\"[^\"]*[\\x{0400}-\\x{04FF}][^\"]*$"));
    const std::vector<QStringList> runs{
        {"--lang", "en", "--help"},
        {"--lang", "en", "--frobnicate"},
        {"--lang=en", "--json", "--module", "30"},
        {"--lang", "en", "--json", "--type", "3"},
        {"--lang", "en", "--dxf", "/tmp/x.dxf", "--teeth-shown", "30"},
        {"--lang", "en", "--dxf", "/nonexistent-folder/x.dxf"},
        {"--lang", "en", "--json", "--design", "/nonexistent-folder/x.hob.json"},
    };
    for (const QStringList& arguments : runs) {
        QProcess process;
        process.start(QStringLiteral(HOB_CALCULATOR), arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        const QString said = QString::fromUtf8(process.readAllStandardOutput() +
                                               process.readAllStandardError());
        EXPECT_FALSE(said.isEmpty()) << arguments.join(' ').toStdString();
        for (const QString& line : said.split('\n'))
            EXPECT_FALSE(line.contains(russianOutsideQuotes)) << line.toStdString();
    }
}

// The report of a run in English: its seven sheets in English words.
TEST(EnglishCommandLine, TheReportIsInEnglish) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    QProcess program;
    program.start(QStringLiteral(HOB_CALCULATOR), {"--lang", "en", "--report", path});
    ASSERT_TRUE(program.waitForFinished(60000));
    ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(words.contains(QStringLiteral("1. Accuracy grade")));
    EXPECT_TRUE(words.contains(QStringLiteral("Gear cut by the hob")));
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    EXPECT_FALSE(words.contains(cyrillic)) << words.toStdString();
}

}  // namespace
