#include <gtest/gtest.h>

#include <QBackingStore>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <optional>
#include <stdexcept>

#include "app/ProgramWindows.h"
#include "app/StartUp.h"
#include "window/Program.h"

namespace {

using namespace std::chrono_literals;

// Counts the paint events a window gets.
class PaintCount : public QObject {
  public:
    explicit PaintCount(QWidget& window) { window.installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
    int count = 0;
};

// Keeps every paint event from a window, as if it were never exposed: an application's
// filter sees an event before the window's own filters.
class NeverPainted : public QObject {
  public:
    explicit NeverPainted(QWidget& window) : window_(window) {
        QApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        return watched == &window_ && event->type() == QEvent::Paint;
    }

  private:
    QWidget& window_;
};

class StartUp : public ::testing::Test {
  public:
    ~StartUp() override {
        menu.closeWindow();
        QApplication::processEvents();
    }

    Program program;
    TForm1 menu{program};
};

TEST_F(StartUp, BuildsTheOtherWindowsOnlyOnceTheMainMenuHasBeenPainted) {
    PaintCount paints(menu);
    int paintsBeforeBuild = -1;
    showMainMenuFirst(menu, [&] { paintsBeforeBuild = paints.count; });
    EXPECT_GT(paintsBeforeBuild, 0);
    EXPECT_TRUE(menu.isVisible());
}

TEST_F(StartUp, GivesAProgramWhoseWindowsAreWiredToTheMainMenu) {
    const std::unique_ptr<ProgramWindows> windows = startBehindMainMenu(program, menu);
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(&windows->form1, &menu);
    EXPECT_EQ(program.windows.active(), &menu);
    EXPECT_FALSE(windows->form2.isVisible());
    QTest::mouseClick(menu.findChild<QPushButton*>("B1"), Qt::LeftButton);
    EXPECT_TRUE(windows->form2.isVisible());
    EXPECT_EQ(program.windows.active(), &windows->form2);
    windows->form2.closeWindow();
}

// A menu that is never exposed gets no frame: the wait ends and the windows are built.
TEST_F(StartUp, BuildsAnywayWhenTheMainMenuIsNeverPainted) {
    const NeverPainted hidden(menu);
    bool built = false;
    showMainMenuFirst(menu, [&] { built = true; }, 50ms);
    EXPECT_TRUE(built);
}

// The menu closed while its frame is awaited: the wait ends at once (an hour would hang
// the test) and the program learns that it has ended.
TEST_F(StartUp, EndsTheWaitWhenTheMainMenuIsClosedMeanwhile) {
    const NeverPainted hidden(menu);
    bool ended = false;
    QObject::connect(&menu, &TForm1::programEnded, [&] { ended = true; });
    QTimer::singleShot(0, &menu, [this] { menu.close(); });
    bool built = false;
    showMainMenuFirst(menu, [&] { built = true; }, std::chrono::hours(1));
    EXPECT_TRUE(ended);
    EXPECT_TRUE(built);
    EXPECT_FALSE(menu.isVisible());
}

// Runs the event loop until the windows' preparation has run its last step.
void awaitPreparation(FirstShowPreparation& preparation) {
    QEventLoop loop;
    preparation.whenDone = [&loop] { loop.quit(); };
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    if (!preparation.done()) loop.exec();
    ASSERT_TRUE(preparation.done());
}

// While idle after start-up, every hidden window gets its native window and a buffer of its
// size, so its first showing costs what a second one does; none of them is shown for it.
TEST_F(StartUp, PreparesTheOtherWindowsForTheirFirstShowingWhileIdle) {
    const std::unique_ptr<ProgramWindows> windows = startBehindMainMenu(program, menu);
    ASSERT_NE(windows->preparation, nullptr);
    awaitPreparation(*windows->preparation);
    for (QWidget* window : std::initializer_list<QWidget*>{
             &windows->form2, &windows->form3, &windows->form4, &windows->form5, &windows->form6,
             &windows->form7, &windows->form8}) {
        SCOPED_TRACE(window->metaObject()->className());
        EXPECT_TRUE(window->testAttribute(Qt::WA_WState_Created));
        ASSERT_NE(window->backingStore(), nullptr);
        EXPECT_EQ(window->backingStore()->size(), window->size());
        EXPECT_FALSE(window->isVisible());
    }
    EXPECT_EQ(program.windows.active(), &menu);
}

// Each window is put where its showing centres it, so that the showing moves nothing.
TEST_F(StartUp, PreparationPutsEachWindowWhereItsShowingPutsIt) {
    const std::unique_ptr<ProgramWindows> windows = startBehindMainMenu(program, menu);
    awaitPreparation(*windows->preparation);
    for (ProgramWindow* window : std::initializer_list<ProgramWindow*>{
             &windows->form2, &windows->form3, &windows->form8}) {
        SCOPED_TRACE(window->metaObject()->className());
        const QPoint prepared = window->pos();
        EXPECT_NE(prepared, QPoint(0, 0));
        window->showWindow();
        EXPECT_EQ(window->pos(), prepared);
        window->closeWindow();
    }
}

// A window shown before its turn is left alone (its showing prepares it), a window gone
// meanwhile is skipped.
TEST_F(StartUp, PreparationLeavesShownAndDestroyedWindowsAlone) {
    QWidget shown;
    auto gone = std::make_unique<QWidget>();
    FirstShowPreparation preparation({&shown, gone.get()});
    shown.show();
    gone.reset();
    awaitPreparation(preparation);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_EQ(shown.backingStore()->size(), shown.size());
}

// What waits in the queue when a step ends goes before the next step: the preparation of
// every window is far from done when an event posted at its start is handled.
TEST_F(StartUp, PreparationLetsWaitingEventsGoFirst) {
    const std::unique_ptr<ProgramWindows> windows = startBehindMainMenu(program, menu);
    ASSERT_FALSE(windows->preparation->done());
    std::optional<bool> doneWhenHandled;
    QTimer::singleShot(0, &menu, [&] { doneWhenHandled = windows->preparation->done(); });
    awaitPreparation(*windows->preparation);
    ASSERT_TRUE(doneWhenHandled.has_value());
    EXPECT_FALSE(*doneWhenHandled);
}

TEST_F(StartUp, LeavesWhatTheBuildThrowsToTheCallerWithTheMainMenuShown) {
    EXPECT_THROW(showMainMenuFirst(menu, [] { throw std::runtime_error("damaged"); }),
                 std::runtime_error);
    EXPECT_TRUE(menu.isVisible());
}

}  // namespace
