#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include "JournalingWindows.h"

namespace {

using ProgramWindowTest = StepWindowsTest;

TEST_F(ProgramWindowTest, IsAFixedSizeDialogWithACloseBoxOnly) {
    const Qt::WindowFlags flags = form3.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(form3.minimumSize(), QSize(300, 200));
    EXPECT_EQ(form3.maximumSize(), QSize(300, 200));
    EXPECT_EQ(form3.windowTitle(), QStringLiteral("form3"));
}

TEST_F(ProgramWindowTest, IsCentredOnTheDesktopEachTimeItIsShown) {
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (int showing = 0; showing < 2; ++showing) {
        form3.showWindow();
        EXPECT_LE((form3.frameGeometry().center() - centre).manhattanLength(), 2) << showing;
        form3.move(10, 10);
        form3.closeWindow();
    }
}

// A window manager tells a window's frame only once it has shown the window; the main
// menu, shown first, has told it by the time a step window appears.
TEST_F(ProgramWindowTest, ReappearsWhereItFirstStoodCentred) {
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    auto shownFrame = [&] {
        form3.showWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form3));
        QTest::qWait(100);  // the window manager may move a window after mapping it
        return form3.frameGeometry();
    };
    menu.showWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QTest::qWait(100);

    const QRect first = shownFrame();
    EXPECT_LE((first.center() - centre).manhattanLength(), 2);
    form3.closeWindow();
    EXPECT_EQ(shownFrame(), first);
}

struct CloseWay {
    const char* name;
    void (*close)(ProgramWindow&);
};

const CloseWay closeWays[] = {
    {"by program", [](ProgramWindow& window) { window.closeWindow(); }},
    {"by its close box", [](ProgramWindow& window) { window.close(); }},
    {"by Escape", [](ProgramWindow& window) { QTest::keyClick(&window, Qt::Key_Escape); }},
};

TEST_F(ProgramWindowTest, EveryWayOfClosingHidesTheWindowAndReactivatesTheOneBeneath) {
    for (const CloseWay& way : closeWays) {
        journal.clear();
        showInTurn({&menu, &form3});
        QPointer<ProgramWindow> closed = &form3;
        way.close(form3);
        ASSERT_FALSE(closed.isNull()) << way.name;
        EXPECT_FALSE(form3.isVisible()) << way.name;
        EXPECT_EQ(journal, QStringList({"menu"})) << way.name;
        EXPECT_EQ(stack.active(), &menu) << way.name;
    }
}

// Shown again, a window needs no new native window nor display buffer: every way of closing
// hides it and keeps both, and still tells its result as a dialog does.
TEST_F(ProgramWindowTest, EveryWayOfClosingKeepsTheNativeWindowAndTellsTheResult) {
    for (const CloseWay& way : closeWays) {
        showInTurn({&menu, &form3});
        const WId native = form3.winId();
        QSignalSpy rejected(&form3, &QDialog::rejected);
        QSignalSpy finished(&form3, &QDialog::finished);
        way.close(form3);
        EXPECT_EQ(form3.internalWinId(), native) << way.name;
        EXPECT_NE(form3.backingStore(), nullptr) << way.name;
        EXPECT_EQ(rejected.count(), 1) << way.name;
        ASSERT_EQ(finished.count(), 1) << way.name;
        EXPECT_EQ(finished.at(0).at(0).toInt(), QDialog::Rejected) << way.name;
        EXPECT_EQ(form3.result(), QDialog::Rejected) << way.name;
        form3.showWindow();
        EXPECT_EQ(form3.internalWinId(), native) << way.name;
        form3.closeWindow();
    }
}

TEST_F(ProgramWindowTest, AcceptingTellsTheResultAndEndsAModalShowing) {
    QSignalSpy accepted(&form3, &QDialog::accepted);
    QTimer::singleShot(0, &form3, [this] { form3.accept(); });
    EXPECT_EQ(form3.exec(), QDialog::Accepted);
    EXPECT_FALSE(form3.isVisible());
    EXPECT_EQ(accepted.count(), 1);
}

// Without a task bar a minimised window can only come back by the program: showing it
// again, or its becoming active when the window in front closes, restores it.
TEST_F(ProgramWindowTest, AMinimisedWindowShownAgainComesBackToTheFront) {
    showInTurn({&menu, &form3});
    form3.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(form3.isMinimized());
    journal.clear();
    form3.showWindow();
    EXPECT_FALSE(form3.isMinimized());
    EXPECT_TRUE(form3.isVisible());
    EXPECT_EQ(journal, QStringList({"form3"}));

    form3.setWindowState(Qt::WindowMinimized);
    form4.showWindow();
    form4.closeWindow();
    EXPECT_FALSE(form3.isMinimized());
    EXPECT_EQ(stack.active(), &form3);
}

TEST_F(ProgramWindowTest, KeepsItsControlsBetweenShowings) {
    auto* child = new QWidget(&form3);
    child->setObjectName("kept");
    form3.showWindow();
    form3.closeWindow();
    form3.showWindow();
    EXPECT_EQ(form3.findChild<QWidget*>("kept"), child);
}

}  // namespace
