// The cost of a window's visit, from the click on the button that opens it to its first frame
// on the X server, and the memory of the program once settled and after a walk through every
// window and a print. Two modes, run in turns by visits.sh:
//
//   bench_first_visits program [FOLDER]   the program as main() starts it; each window is
//                         visited twice, by the walk a user takes through the design
//   bench_first_visits unprepared [FOLDER]   the same with no window prepared for its first
//                         showing, as a yardstick of the preparation
//   bench_first_visits bare   bare windows of the program windows' sizes (a fixed dialog
//                         with one label), each shown and hidden once at start and then shown
//                         again by a click
//
// With a FOLDER, the first frame of each first visit, as the server holds it, is saved there
// as N.png, to compare the windows' pixels with and without the preparation.
// Both print one line: the milliseconds of each visit in the walk's order (the program: the
// first visits, then the second ones; bare: the re-shows), then VmRSS and VmHWM (kB) once
// settled, then VmRSS and VmHWM after the walk and the print. A frame counts once the paint
// that follows the showing has finished and a round trip to the server has returned, so the
// server holds the frame.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <xcb/xcb.h>

#include "app/ProgramWindows.h"
#include "app/StartUp.h"
#include "print/PdfCanvas.h"
#include "print/ProgramTitle.h"
#include "print/FontConfigurationLoad.h"
#include "window/Program.h"
#include "window/X11Colormaps.h"

namespace {

// How long the program is left alone before "settled": its start-up work behind the main
// menu is done well within it.
constexpr int SettleMs = 1500;

long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
    }
    return -1;
}

void roundTrip() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

void idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString shotsFolder;
int shots = 0;

// The window as the server shows it, saved when shots are asked for.
void saveShot(QWidget& window) {
    if (shotsFolder.isEmpty()) return;
    window.screen()->grabWindow(window.winId()).save(
        QStringLiteral("%1/%2.png").arg(shotsFolder).arg(++shots));
}

// Records the moment the window's next frame has reached the server.
class FrameWatch : public QObject {
  public:
    explicit FrameWatch(QWidget& window) : window_(window) { window.installEventFilter(this); }
    ~FrameWatch() override { window_.removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // Posted: it runs once the painting has finished and the frame has been flushed.
            QMetaObject::invokeMethod(
                this, [this] {
                    roundTrip();
                    ms = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
                    if (then) then();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

    void start() { clock_.start(); }

    double ms = -1;
    std::function<void()> then;

  private:
    QWidget& window_;
    QElapsedTimer clock_;
    bool painted_ = false;
};

// Clicks `button` and returns the milliseconds to the first frame of `window`; `after` runs
// once it is there (a modal window's click returns only when that has closed it).
double visit(QWidget& button, QWidget& window, const std::function<void()>& after = {}) {
    FrameWatch watch(window);
    QEventLoop loop;
    watch.then = [&] {
        if (after) after();
        loop.quit();
    };
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    watch.start();
    QTest::mouseClick(&button, Qt::LeftButton);
    if (watch.ms < 0) loop.exec();
    return watch.ms;
}

QPushButton& buttonOf(QWidget& window, const char* name) {
    auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name));
    if (button == nullptr) {
        std::fprintf(stderr, "bench_first_visits: no %s in %s\n", name,
                     qPrintable(window.metaObject()->className()));
        std::exit(1);
    }
    return *button;
}

struct Memory {
    long resident = statusKb("VmRSS:");
    long peak = statusKb("VmHWM:");
};

// The user's walk: every window opened by its button, in the order of the design, and each
// closed again by its own button.
std::vector<double> walk(ProgramWindows& w) {
    std::vector<double> ms;
    const auto visit = [](QWidget& button, QWidget& window, const std::function<void()>& after = {}) {
        return ::visit(button, window, [&] {
            saveShot(window);
            if (after) after();
        });
    };
    ms.push_back(visit(buttonOf(w.form1, "B1"), w.form2));
    QTest::mouseClick(&buttonOf(w.form2, "Button2"), Qt::LeftButton);  // OK
    ms.push_back(visit(buttonOf(w.form1, "B2"), w.form3));
    ms.push_back(visit(buttonOf(w.form3, "Button1"), w.form4));  // Далее >>
    ms.push_back(visit(buttonOf(w.form4, "Button1"), w.form5));  // Далее >>
    QTest::mouseClick(&buttonOf(w.form5, "Button1"), Qt::LeftButton);  // << Назад
    QTest::mouseClick(&buttonOf(w.form4, "Button3"), Qt::LeftButton);  // << Назад
    ms.push_back(visit(buttonOf(w.form3, "Button4"), w.form7));
    QTest::mouseClick(&buttonOf(w.form7, "Button1"), Qt::LeftButton);  // Отмена
    QTest::mouseClick(&buttonOf(w.form3, "Button2"), Qt::LeftButton);  // Отмена
    ms.push_back(visit(buttonOf(w.form1, "B3"), w.form8));
    QTest::mouseClick(&buttonOf(w.form8, "Button1"), Qt::LeftButton);  // Отмена
    ms.push_back(visit(buttonOf(w.form1, "B4"), w.form6, [&] { w.form6.closeWindow(); }));
    idle(50);
    return ms;
}

int runProgram(int argc, char** argv, const QString& printed, bool prepared) {
    FontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    QApplication::setApplicationName(print::ProgramTitle);
    useDefaultColormapOnX11(application);
    Program program;
    program.printer = std::make_unique<print::PdfCanvas>(printed);
    fontConfiguration.wait();
    TForm1 menu(program);
    std::unique_ptr<ProgramWindows> windows;
    if (prepared) {
        windows = startBehindMainMenu(program, menu);
    } else {
        showMainMenuFirst(menu, [&] { windows = std::make_unique<ProgramWindows>(program, menu); });
    }
    idle(SettleMs);
    const Memory settled;
    std::vector<double> ms = walk(*windows);
    shotsFolder.clear();
    for (double again : walk(*windows)) ms.push_back(again);
    // A print: the tolerance window's sheet.
    QTest::mouseClick(&buttonOf(windows->form1, "B3"), Qt::LeftButton);
    QTest::mouseClick(&buttonOf(windows->form8, "Button2"), Qt::LeftButton);
    QTest::mouseClick(&buttonOf(windows->form8, "Button1"), Qt::LeftButton);
    idle(50);
    const Memory walked;
    for (double m : ms) std::printf("%.2f ", m);
    std::printf("%ld %ld %ld %ld\n", settled.resident, settled.peak, walked.resident, walked.peak);
    return 0;
}

// A window of the program's size: a fixed dialog with one label.
std::unique_ptr<QDialog> bareWindow(QSize size) {
    auto window = std::make_unique<QDialog>();
    window->setWindowTitle(QStringLiteral("Bare window"));
    window->setFixedSize(size);
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(QStringLiteral("Расчет червячных фрез"), window.get()));
    return window;
}

int runBare(int argc, char** argv, const QString& printed) {
    QApplication application(argc, argv);
    // The sizes of the windows the program's walk visits, in its order.
    const std::vector<QSize> sizes = {{438, 405}, {514, 519}, {514, 519}, {514, 519},
                                      {514, 519}, {514, 519}, {308, 176}};
    auto menu = bareWindow({406, 316});
    auto* opener = new QPushButton(QStringLiteral("Открыть"), menu.get());
    menu->layout()->addWidget(opener);
    menu->show();
    std::vector<std::unique_ptr<QDialog>> windows;
    for (QSize size : sizes) {
        windows.push_back(bareWindow(size));
        windows.back()->show();
        idle(20);
        windows.back()->hide();
    }
    idle(SettleMs);
    const Memory settled;
    std::vector<double> ms;
    for (auto& window : windows) {
        QDialog* shown = window.get();
        const auto connection = QObject::connect(opener, &QPushButton::clicked, shown, &QDialog::show);
        ms.push_back(visit(*opener, *shown, [shown] { shown->hide(); }));
        QObject::disconnect(connection);
    }
    // A print: one page of text in a PDF file.
    {
        QPdfWriter pdf(printed);
        QPainter painter(&pdf);
        painter.drawText(100, 100, QStringLiteral("Расчет червячных фрез"));
    }
    idle(50);
    const Memory walked;
    for (double m : ms) std::printf("%.2f ", m);
    std::printf("%ld %ld %ld %ld\n", settled.resident, settled.peak, walked.resident, walked.peak);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc < 2 || argc > 3 || (mode != "program" && mode != "unprepared" && mode != "bare")) {
        std::fprintf(stderr, "usage: bench_first_visits program|unprepared|bare [FOLDER]\n");
        return 2;
    }
    if (argc == 3) shotsFolder = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir folder;
    const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
    int qtArguments = 1;
    if (mode == "bare") return runBare(qtArguments, argv, printed);
    return runProgram(qtArguments, argv, printed, mode == "program");
}
