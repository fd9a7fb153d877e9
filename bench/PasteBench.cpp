// What a paste of a million characters costs the module field of the input window against
// a paste that just fills the field (255 characters), from the key to the field's new text:
// 31 rounds, each pasting both in an order that turns every round, the ratio per round
// given as median and interquartile range. The window must answer again within 100 ms:
// a million-character paste over that fails the run (status 1). Run by hand:
// build/test/bench/bench_paste
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/Spread.h"
#include "ui/Unit2/TForm2.h"
#include "window/Program.h"

namespace {

constexpr qint64 AnswerBoundNs = 100'000'000;
constexpr int Rounds = 31;
constexpr qsizetype Long = 1'000'000;
constexpr qsizetype FieldFull = 255;

// Nanoseconds from Ctrl+V to the field's new text, the clipboard filled beforehand.
qint64 pasteTime(QComboBox& module, qsizetype length) {
    QApplication::clipboard()->setText(QString(length, u'5'));
    module.setEditText(QString());
    module.setFocus();
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(module.lineEdit(), &press);
    return clock.nsecsElapsed();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Program program;
    TForm2 window(program);
    window.showWindow();
    auto* module = window.findChild<QComboBox*>(QStringLiteral("BoxMk"));
    std::vector<double> ratios, longMs;
    qint64 slowest = 0;
    for (int round = 0; round < Rounds; ++round) {
        qint64 longTime = 0, fullTime = 0;
        if (round % 2 == 0) {
            longTime = pasteTime(*module, Long);
            fullTime = pasteTime(*module, FieldFull);
        } else {
            fullTime = pasteTime(*module, FieldFull);
            longTime = pasteTime(*module, Long);
        }
        slowest = std::max(slowest, longTime);
        ratios.push_back(static_cast<double>(longTime) / static_cast<double>(fullTime));
        longMs.push_back(static_cast<double>(longTime) / 1e6);
    }
    const Spread ratio = spreadOf(ratios);
    const Spread time = spreadOf(longMs);
    std::printf("million / field-full paste, %d rounds: median %.2f (IQR %.2f-%.2f)\n", Rounds,
                ratio.median, ratio.lower, ratio.upper);
    std::printf("million-character paste: median %.2f ms (IQR %.2f-%.2f), slowest %.2f ms\n",
                time.median, time.lower, time.upper, static_cast<double>(slowest) / 1e6);
    if (slowest >= AnswerBoundNs) {
        std::printf("a paste held the window 100 ms or more\n");
        return 1;
    }
    return 0;
}
