// What a picture control pays at the first showing of its drawing at a device pixel
// ratio: painting it into a picture of that density (argument: the ratio). Run by hand:
// QT_QPA_PLATFORM=offscreen build/bench/bench_drawings
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "drawings/Rendering.h"

namespace {

void BM_PaintDrawing(benchmark::State& state, const char* name) {
    const drawings::Drawing& drawing = drawings::registeredDrawing(QString::fromLatin1(name));
    const auto ratio = static_cast<qreal>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(drawings::renderDrawing(drawing, ratio));
}
BENCHMARK_CAPTURE(BM_PaintDrawing, hob, "hob")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintDrawing, profile_normal, "profile-normal")
    ->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintDrawing, tolerance_Ch1, "tolerance/Ch1")
    ->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);  // the fonts of the lettering
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
