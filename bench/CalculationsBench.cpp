#include <benchmark/benchmark.h>

#include "design/design.h"

namespace {

// A module 8 solid hob of degree 9 for a steel 45 wheel, as typed into the input window.
const design::InputTexts TypedInput{"9", "8.0", "40", "Сталь 45", "1"};

design::HobDesign ChosenSolidHob() {
    design::HobDesign d;
    design::AcceptInputData(TypedInput, d);
    d.HobType = 2;
    d.Hand = -1;
    d.ReliefAngle = 10;
    d.GrindCode = 10;
    return d;
}

void BM_AcceptInputData(benchmark::State& state) {
    design::HobDesign d;
    if (!design::AcceptInputData(TypedInput, d).accepted()) {
        state.SkipWithError("the typed input is refused");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(design::AcceptInputData(TypedInput, d));
    }
}
BENCHMARK(BM_AcceptInputData);

// What the tooth profile window's activation costs after the main dimensions window's.
void BM_MainDimensionsAndToothProfile(benchmark::State& state) {
    design::HobDesign d = ChosenSolidHob();
    for (auto _ : state) {
        design::CalculateMainDimensions(d);
        design::CalculateToothProfile(d);
        benchmark::DoNotOptimize(d.AlphaL0);
    }
}
BENCHMARK(BM_MainDimensionsAndToothProfile);

void BM_SelectTolerances(benchmark::State& state) {
    design::ToleranceState tolerances;
    const design::HobDesign d = ChosenSolidHob();
    for (auto _ : state) {
        benchmark::DoNotOptimize(design::SelectTolerances(tolerances, d.Degree, d.Module));
    }
}
BENCHMARK(BM_SelectTolerances);

}  // namespace
