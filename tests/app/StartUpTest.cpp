#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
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

TEST_F(StartUp, LeavesWhatTheBuildThrowsToTheCallerWithTheMainMenuShown) {
    EXPECT_THROW(showMainMenuFirst(menu, [] { throw std::runtime_error("damaged"); }),
                 std::runtime_error);
    EXPECT_TRUE(menu.isVisible());
}

}  // namespace
