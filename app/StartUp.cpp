#include "app/StartUp.h"

#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include "app/ProgramWindows.h"

namespace {

// Ends the loop after the window's first paint. The quit is posted, so the loop ends once
// the painting that raised the paint event has finished and its frame has gone to the
// screen.
class FirstPaintWatch : public QObject {
  public:
    FirstPaintWatch(QWidget& window, QEventLoop& loop) : loop_(loop) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QMetaObject::invokeMethod(&loop_, &QEventLoop::quit, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QEventLoop& loop_;
};

}  // namespace

void showMainMenuFirst(TForm1& menu, const std::function<void()>& build,
                       std::chrono::milliseconds wait) {
    {
        QEventLoop loop;
        FirstPaintWatch watch(menu, loop);
        QTimer::singleShot(wait, &loop, &QEventLoop::quit);
        QObject::connect(&menu, &TForm1::programEnded, &loop, &QEventLoop::quit);
        menu.showWindow();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // No event is handled between the loop and the end of build: what came meanwhile waits.
    build();
}

std::unique_ptr<ProgramWindows> startBehindMainMenu(Program& program, TForm1& menu) {
    std::unique_ptr<ProgramWindows> windows;
    showMainMenuFirst(menu, [&] { windows = std::make_unique<ProgramWindows>(program, menu); });
    windows->prepareFirstShowings();
    return windows;
}
