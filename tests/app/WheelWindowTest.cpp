// The window of the wheel the hob cuts, driven through the program's own windows: reached
// from the tooth profile window's context menu and from the main menu's (its key too) once
// the profile is calculated, beside the windows of the design, its numbers those of the
// generation, its drawings sharp at twice the pixels, its sheet on "Печать", its
// generation cancellable and a wheel that cannot be made said so.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/ProgramWindows.h"
#include "profile/WheelFile.h"
#include "sheets/WheelRows.h"
#include "support/ContextMenu.h"
#include "support/MessageBoxRecorder.h"
#include "support/QStringPrinting.h"
#include "support/RecordingCanvas.h"
#include "ui/Unit9/WheelPicture.h"
#include "ui/common/SheetSaving.h"
#include "ui/common/WheelRun.h"
#include "wording/CoreWords.h"
#include "window/Program.h"

namespace {

// Each test starts with a fresh program, its windows built and the main menu shown. The canvas is
// swapped in after the windows exist, because the constructor's body runs once the members are
// made.
class WheelWindow : public ::testing::Test {
  protected:
    WheelWindow() {
        auto recording = std::make_unique<print::RecordingCanvas>();
        // The program owns the canvas after the move; this plain pointer, taken before it, lets
        // the tests read what was printed for as long as the program keeps that canvas.
        printer = recording.get();
        program.printer = std::move(recording);
        windows.form1.showWindow();
    }
    ~WheelWindow() override {
        // The setting lives outside the fixture, so it is put back here, where it also happens
        // after a test that stopped at a failed ASSERT. The events left over are then handled
        // while the windows still exist, since members are destroyed after this body.
        setQuietGenerationForTests(std::nullopt);
        QApplication::processEvents();
    }

    // A missing button fails the test, but the ASSERT returns only from this helper: the caller
    // goes on with its next line.
    void click(QWidget& window, const char* button) {
        auto* found = window.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        QTest::mouseClick(found, Qt::LeftButton);
    }
    // Through the windows to the tooth profile: the first texts, the type offered first.
    void reachTheProfile() {
        click(windows.form1, "B1");
        click(windows.form2, "Button2");
        click(windows.form1, "B2");
        click(windows.form3, "Button1");
        click(windows.form4, "Button1");
        ASSERT_TRUE(windows.form5.isVisible());
    }
    // Finds the action by its text in the language in use, and gives null when the window has
    // none.
    QAction* entry(QWidget& window) {
        for (QAction* action : window.actions())
            if (action->text() == WheelEntryText.text()) return action;
        return nullptr;
    }
    // The labels of one column share an object name, so the k-th one found stands for row k of
    // WheelRows. Past the end the result is an empty string, which makes a comparison with a
    // number fail instead of reading outside the list.
    QString value(const char* name, std::size_t k) {
        const QList<QLabel*> labels =
            windows.form9.findChildren<QLabel*>(QString::fromLatin1(name));
        return k < static_cast<std::size_t>(labels.size()) ? labels[k]->text() : QString();
    }

    Program program;
    print::RecordingCanvas* printer = nullptr;
    // Built from the program, so it is declared after it and thus destroyed before it.
    ProgramWindows windows{program};
};

TEST_F(WheelWindow, OpensFromTheProfilesMenuBesideItWithTheGeneratedNumbers) {
    reachTheProfile();
    const QStringList entries = chooseFromContextMenu(windows.form5, QPoint(5, 5), WheelEntryText.text());
    EXPECT_TRUE(entries.contains(WheelEntryText.text() + u'\t'));
    ASSERT_TRUE(windows.form9.isVisible());
    EXPECT_TRUE(windows.form5.isVisible()) << "beside the profile window, not in its place";
    EXPECT_FALSE(windows.form9.isModal());
    EXPECT_EQ(windows.form9.windowTitle(), QStringLiteral("Нарезаемое колесо"));

    // The expected numbers come from a second generation out of the same design, not from anything
    // the window keeps.
    const GeneratedWheels wheels = generateWheels(program.design);
    ASSERT_TRUE(wheels.made());
    // One label for each row must hold first, as the loop below pairs labels and rows by index
    // alone.
    ASSERT_EQ(windows.form9.findChildren<QLabel*>("LFlat").size(), int(WheelRows.size()));
    for (std::size_t k = 0; k < WheelRows.size(); ++k) {
        EXPECT_EQ(value("LFlat", k), QString::fromStdString(WheelRows[k].value(wheels.flat))) << k;
        EXPECT_EQ(value("LThread", k), QString::fromStdString(WheelRows[k].value(wheels.thread)))
            << k;
    }
    EXPECT_FALSE(windows.form9.findChild<QLabel*>("LProblem")->isVisible());

    // The drawings as the window shows them, and at twice the pixels.
    for (const char* name : {"Image1", "Image2"}) {
        auto* picture = windows.form9.findChild<WheelPicture*>(name);
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->isVisible());
        const QImage one = picture->grab().toImage();
        // With a ratio of 2 the pixmap keeps the widget's logical size but has four times the
        // pixels: a widget of 100 x 80 is painted on 200 x 160.
        QPixmap doubled(picture->size() * 2);
        doubled.setDevicePixelRatio(2);
        picture->render(&doubled);
        const QImage two = doubled.toImage();
        // Each comparison adds 0 or 1, so these are counts of pixels darker than mid-grey.
        int dark = 0, darkTwice = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x) dark += qGray(one.pixel(x, y)) < 128;
        for (int y = 0; y < two.height(); ++y)
            for (int x = 0; x < two.width(); ++x) darkTwice += qGray(two.pixel(x, y)) < 128;
        EXPECT_GT(dark, 1000) << name;
        // Lines of the same width in drawing pixels cover about four times the device pixels.
        EXPECT_GT(darkTwice, 3 * dark) << name;
        // With 2000 dark pixels at 1x, the count at 2x must lie between 6001 and 9999. Lines that
        // stayed one device pixel wide would only about double it and fail the lower bound.
        EXPECT_LT(darkTwice, 5 * dark) << name;
        // Runs only when the variable is set; its value is the folder for the pictures. The window
        // itself is saved on both passes under one name, so the second overwrites the first.
        if (qEnvironmentVariableIsSet("WHEEL_WINDOW_GRABS")) {
            one.save(qEnvironmentVariable("WHEEL_WINDOW_GRABS") + "/" + name + "-1x.png");
            two.save(qEnvironmentVariable("WHEEL_WINDOW_GRABS") + "/" + name + "-2x.png");
            windows.form9.grab().save(qEnvironmentVariable("WHEEL_WINDOW_GRABS") + "/window.png");
        }
    }

    click(windows.form9, "Button1");
    QStringList printed;
    for (const auto& t : printer->texts) printed << t.text;
    // value(0) gives an empty string when nothing was printed, so that case fails the comparison
    // instead of stopping the program.
    EXPECT_EQ(printed.value(0), QStringLiteral("Нарезаемое колесо"));
    EXPECT_TRUE(printed.contains(QString::fromStdString(WheelRows[0].value(wheels.thread))));

    click(windows.form9, "Button2");
    EXPECT_FALSE(windows.form9.isVisible());
    EXPECT_TRUE(windows.form5.isVisible());
}

// The spaces the window shows, saved from its context menu through the profile's writers;
// a file that cannot be written is shown in the error box and leaves nothing.
TEST_F(WheelWindow, SavesItsSpacesAsDxfAndCsv) {
    reachTheProfile();
    // Triggering the action directly skips the context menu, which the test above goes through.
    entry(windows.form5)->trigger();
    ASSERT_NE(windows.form9.shown(), nullptr);
    const ShownWheel& shown = *windows.form9.shown();
    QTemporaryDir dir;
    QString answer;
    // The hook captures the answer by reference, so assigning to it before each save decides which
    // path the dialog appears to return.
    setSaveDialogHookForTests([&](const QString&) { return answer; });
    MessageBoxRecorder boxes;
    // A text that matches no action saves nothing; the loop below then fails on opening the file.
    const auto save = [&](const char* text) {
        for (QAction* action : windows.form9.actions())
            if (action->text() == QString::fromUtf8(text)) action->trigger();
    };
    // Both saves answer with the same name, so only the suffix added for the format keeps the
    // second from landing on the first.
    const struct {
        const char* entry;
        profile::ProfileFormat format;
        const char* file;
    } saves[] = {{"Сохранить впадины колеса в DXF...", profile::ProfileFormat::Dxf, "wheel"},
                 {"Сохранить впадины колеса в CSV...", profile::ProfileFormat::Csv, "wheel"}};
    for (const auto& s : saves) {
        SCOPED_TRACE(s.entry);
        answer = dir.filePath(QString::fromUtf8(s.file));  // the suffix comes with the kind
        save(s.entry);
        const QString suffix = s.format == profile::ProfileFormat::Dxf ? ".dxf" : ".csv";
        QFile file(answer + suffix);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << (answer + suffix).toStdString();
        // The whole file is compared with the writer's bytes for the thread wheel, made from the
        // design the window holds, so a save of the flat wheel's differing spaces would show.
        EXPECT_EQ(file.readAll().toStdString(),
                  profile::WheelFileText(shown.design, shown.wheels.thread, s.format, 3,
                                         wording::wheelNote(shown.design))
                      .bytes);
    }
    EXPECT_TRUE(boxes.boxes().empty());

    // The folder in this path does not exist, so the file cannot be opened. The suffix is already
    // given, which lets the error text be searched for the answer as it stands.
    answer = dir.filePath(QStringLiteral("no-folder/wheel.dxf"));
    save("Сохранить впадины колеса в DXF...");
    ASSERT_EQ(boxes.errors().size(), 1);
    EXPECT_TRUE(boxes.errors()[0].contains(answer)) << boxes.errors()[0].toStdString();
    // The two files are wheel.dxf and wheel.csv from the loop; the failed save adds no third.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    // The hook refers to local variables of this test and must not outlive them.
    setSaveDialogHookForTests({});
}

TEST_F(WheelWindow, TheMainMenusEntryAndKeyOnceTheProfileIsCalculated) {
    QAction* menuEntry = entry(windows.form1);
    ASSERT_NE(menuEntry, nullptr);
    EXPECT_EQ(menuEntry->shortcut(), WheelWindowKey);
    // Before the profile is calculated the entry exists but cannot be chosen; the same action is
    // looked at again once it has been.
    EXPECT_FALSE(menuEntry->isEnabled());
    reachTheProfile();
    windows.form5.closeWindow();
    windows.form4.closeWindow();
    windows.form3.closeWindow();
    // A window's shortcut answers only while that window is active, and activation may arrive
    // later than the closing of the others, so the key waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &windows.form1; }));
    EXPECT_TRUE(menuEntry->isEnabled());
    QTest::keyClick(&windows.form1, Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(windows.form9.isVisible());
    EXPECT_TRUE(windows.form1.isVisible());
}

TEST_F(WheelWindow, ACancelledGenerationLeavesTheWindowAsItWas) {
    reachTheProfile();
    // With no quiet time the progress has to appear even for a short generation; otherwise there
    // would be nothing to cancel.
    setQuietGenerationForTests(std::chrono::milliseconds(0));
    bool cancelled = false;
    QTimer watcher;
    // The trigger below does not return until the generation ends, so the click has to come from a
    // timer that fires while it runs. Ticks that find no visible progress dialog do nothing and
    // leave the timer going.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* progress = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QProgressDialog*>(progress);
        if (dialog == nullptr || !dialog->isVisible()) return;
        cancelled = true;
        // Stopped before the click, so that events handled during the click cannot start this
        // handler again.
        watcher.stop();
        auto* button = dialog->findChild<QPushButton*>();
        if (button != nullptr) QTest::mouseClick(button, Qt::LeftButton);
    });
    watcher.start(1);
    entry(windows.form5)->trigger();
    // Needed when no progress ever came up, as the handler then never stopped the timer itself.
    watcher.stop();
    ASSERT_TRUE(cancelled) << "the progress was shown";
    EXPECT_FALSE(windows.form9.isVisible());
    // Nothing was shown before, so leaving the window as it was means that it still holds no
    // wheel.
    EXPECT_EQ(windows.form9.shown(), nullptr);
}

TEST_F(WheelWindow, AWheelThatCannotBeMadeSaysSoInPlaceOfTheDrawings) {
    reachTheProfile();
    // A root rounding of the hob so deep that it would cut the wheel's tips.
    program.design.Hf0 = program.design.HeightFactor * program.design.Module;
    entry(windows.form5)->trigger();
    ASSERT_TRUE(windows.form9.isVisible());
    auto* problem = windows.form9.findChild<QLabel*>("LProblem");
    EXPECT_TRUE(problem->isVisible());
    // The words are derived from the reason a second generation gives for the same design, so the
    // test follows any change of wording.
    EXPECT_EQ(problem->text(), QString::fromStdString(wording::wheelProblemWords(generateWheels(program.design).unmade())));
    // The comparison above would also hold for two empty texts.
    EXPECT_FALSE(problem->text().isEmpty());
    EXPECT_FALSE(windows.form9.findChild<WheelPicture*>("Image1")->isVisible());
    // The number labels are blank too: no figures stand beside the problem.
    EXPECT_EQ(value("LThread", 0), QString());
}

}  // namespace
