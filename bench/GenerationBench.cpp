// The generating simulation: what the thread model costs against the flat model, for the
// smallest and the largest design (module 1, 17 teeth; module 25, 150 teeth): 31 rounds,
// each generating both in an order that turns every round, the ratio per round and the
// thread model's time given as median and interquartile range. Run by hand:
// build/test/bench/bench_generation
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/Spread.h"
#include "design/design.h"
#include "generation/WheelGeneration.h"

namespace {

constexpr int Rounds = 31;

struct Case {
    const char* name;
    design::InputTexts texts;
    int type;
};

const Case Cases[] = {
    {"m 1, z 17", {"7", "1", "17", "Сталь 45", "0,8"}, 1},
    {"m 25, z 150", {"9", "25", "150", "Сталь 45", "1"}, 3},
};

design::HobDesign designOf(const Case& c) {
    design::HobDesign d;
    design::AcceptInputData(c.texts, d);
    d.HobType = c.type;
    d.Hand = -1;
    d.ReliefAngle = 10;
    d.GrindCode = 10;
    design::CalculateMainDimensions(d);
    design::CalculateToothProfile(d);
    return d;
}

double millisecondsOf(const design::HobDesign& d, generation::Model model) {
    const auto start = std::chrono::steady_clock::now();
    const generation::WheelResult w = generation::GenerateWheel(d, model);
    const auto end = std::chrono::steady_clock::now();
    if (!w.made()) std::printf("not generated: %s\n", generation::CodeName(w.problem));
    return std::chrono::duration<double, std::milli>(end - start).count();
}

}  // namespace

int main() {
    for (const Case& c : Cases) {
        const design::HobDesign d = designOf(c);
        std::vector<double> ratios, thread, flat;
        for (int round = 0; round < Rounds; ++round) {
            double t = 0, f = 0;
            if (round % 2 == 0) {
                t = millisecondsOf(d, generation::Model::Thread);
                f = millisecondsOf(d, generation::Model::Flat);
            } else {
                f = millisecondsOf(d, generation::Model::Flat);
                t = millisecondsOf(d, generation::Model::Thread);
            }
            ratios.push_back(t / f);
            thread.push_back(t);
            flat.push_back(f);
        }
        const Spread r = spreadOf(ratios), t = spreadOf(thread), f = spreadOf(flat);
        std::printf(
            "%s, %d rounds: thread / flat median %.0f (IQR %.0f-%.0f); thread %.1f ms "
            "(IQR %.1f-%.1f), flat %.2f ms (IQR %.2f-%.2f)\n",
            c.name, Rounds, r.median, r.lower, r.upper, t.median, t.lower, t.upper, f.median,
            f.lower, f.upper);
    }
}
