// What a paste of a million characters costs the module field of the input window, from
// the key to the field's new text (the clipboard filled once beforehand). The window must
// answer again within 100 ms: an iteration over that fails the benchmark. Run by hand:
// QT_QPA_PLATFORM=offscreen build/bench/bench_paste
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include "ui/Unit2/TForm2.h"
#include "window/Program.h"

namespace {

constexpr qint64 AnswerBoundMs = 100;

void BM_PasteMillionCharacters(benchmark::State& state) {
    Program program;
    TForm2 window(program);
    window.showWindow();
    auto* module = window.findChild<QComboBox*>(QStringLiteral("BoxMk"));
    QApplication::clipboard()->setText(QString(1'000'000, u'5'));
    qint64 slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        module->setEditText(QStringLiteral("1"));
        module->setFocus();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(module->lineEdit(), &press);
        slowest = std::max(slowest, clock.elapsed());
    }
    state.counters["slowest_ms"] = static_cast<double>(slowest);
    if (slowest >= AnswerBoundMs) state.SkipWithError("a paste held the window 100 ms or more");
}
BENCHMARK(BM_PasteMillionCharacters)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
