// What each window of the program costs to create: the main menu before its first frame, the
// others right after it. The windows are created one by one in the program's order in a fresh
// process, and the milliseconds of each are printed on one line, in that order. The first
// window also pays for what Qt sets up on first use (fonts, style). measure.sh runs it a
// number of times and gives the median of each.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "window/Program.h"
#include "app/ProgramWindows.h"

namespace {

template <typename Window>
std::unique_ptr<QWidget> timed(Program& program, std::vector<double>& costs) {
    QElapsedTimer clock;
    clock.start();
    auto window = std::make_unique<Window>(program);
    costs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return window;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Program program;
    std::vector<double> costs;
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(timed<TForm1>(program, costs));
    windows.push_back(timed<TForm2>(program, costs));
    windows.push_back(timed<TForm3>(program, costs));
    windows.push_back(timed<TForm4>(program, costs));
    windows.push_back(timed<TForm5>(program, costs));
    windows.push_back(timed<TForm6>(program, costs));
    windows.push_back(timed<TForm8>(program, costs));
    windows.push_back(timed<TForm7>(program, costs));
    for (double cost : costs) std::printf("%.2f ", cost);
    std::printf("\n");
    return 0;
}
