/*
 * Simulates the hob cutting a spur wheel, with the flat rack or the thread's, and measures the
 * wheel. A run checks the hob, builds the flat sides, whose form radius sets the evaluation range
 * for both models, and passes the chosen model's sides to Measure. The thread model also computes
 * its profiles with a finer search and rejects the wheel if the two disagree. Its profiles,
 * fillets and span are tasks beside the run, while progress is reported from the run's own thread.
 */
#include "WheelGeneration.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <iterator>
#include <memory>
#include <utility>

#include "ProfileDeviation.h"
#include "WheelMeasures.h"

namespace generation {
namespace {

// Thrown to unwind a run from any depth; from a task beside the run it travels in the future and
// is thrown again by get() in Await.
struct Cancelled {};

// The profile's samples of two thread models whose searches differ by this much, in
// micrometres, mean that the searches have not converged.
constexpr double ConvergenceLimit = 0.01;

// Measuring rollers in stock, mm.
constexpr double RollerDiameters[] = {1,   1.25, 1.5, 1.75, 2,  2.25, 2.5, 2.75, 3,  3.25, 3.5, 4,
                                      4.5, 5,    5.5, 6,    7,  8,    9,   10,   11, 12,   14,  16,
                                      18,  20,   22,  25,   28, 30,   32,  35,   40, 45,   50};

// Both sides of the spaces of one model with the racks that generate them.
struct ModelSides {
    // The racks come first so that they are destroyed after the sides built on them.
    std::unique_ptr<Rack> rightRack;
    std::unique_ptr<Rack> leftRack;
    std::unique_ptr<GeneratedSide> right;
    std::unique_ptr<GeneratedSide> left;

    ToothSides tooth() const { return {*right, *left}; }
};

ModelSides FlatSides(const design::HobDesign& d, const Wheel& wheel) {
    ModelSides sides;
    auto rack = std::make_unique<FlatRack>(d);
    sides.right = std::make_unique<GeneratedSide>(wheel, *rack, InvoluteFlank(wheel, *rack));
    sides.left = std::make_unique<GeneratedSide>(wheel, *rack, InvoluteFlank(wheel, *rack));
    // Both sides share this rack, as FlatRack takes no Side, and leftRack stays empty. Moving the
    // pointer does not move the rack, so the reference given to the sides still holds.
    sides.rightRack = std::move(rack);
    return sides;
}

ModelSides ThreadSides(const design::HobDesign& d, const Wheel& wheel, Sampling sampling) {
    ModelSides sides;
    sides.rightRack = std::make_unique<ThreadRack>(d, Side::Right, sampling);
    sides.leftRack = std::make_unique<ThreadRack>(d, Side::Left, sampling);
    sides.right = std::make_unique<GeneratedSide>(wheel, *sides.rightRack,
                                                  RolledFlank(wheel, *sides.rightRack, sampling));
    sides.left = std::make_unique<GeneratedSide>(wheel, *sides.leftRack,
                                                 RolledFlank(wheel, *sides.leftRack, sampling));
    return sides;
}

// Turns radii into roll lengths, the distance along the tangent to the nominal base circle, zero
// for a radius inside it. With module 2, 20 teeth and height factor 1 the base radius is 18.79 and
// the tip 22, so the range ends at 0.95 * 11.44 = 10.86.
EvaluationRange RangeOf(const Wheel& wheel, double flatFormRadius) {
    const double base = wheel.nominalBase();
    const auto roll = [&](double radius) {
        return std::sqrt(std::max(0.0, radius * radius - base * base));
    };
    return {roll(flatFormRadius), 0.95 * roll(wheel.tip())};
}

SideOutline OutlineOf(const Wheel& wheel, const GeneratedSide& side, int points) {
    SideOutline outline;
    outline.referenceAngle = side.AngleAt(wheel.reference());
    // Stops one step short of formOmega, where the flank begins, so the junction is not entered
    // twice: 60 points give 60 on the fillet and 61 on the flank.
    for (int i = 0; i < points; ++i)
        outline.points.push_back(side.FilletAt(side.formOmega() * i / points));
    for (int i = 0; i <= points; ++i) {
        const double radius = side.formRadius() + (wheel.tip() - side.formRadius()) * i / points;
        outline.points.push_back({radius, side.FlankAngle(radius)});
    }
    return outline;
}

bool AllFinite(const WheelResult& w) {
    const double values[] = {
        w.RootDiameter,     w.FormDiameter,   w.UndercutDepth, w.BaseDiameter, w.ReferenceThickness,
        w.ChordalThickness, w.ChordalHeight,  w.SpanLength,    w.OverRollers,  w.right.total,
        w.right.form,       w.right.slope,    w.left.total,    w.left.form,    w.left.slope,
        w.FilletRadiusMin,  w.FilletRadius30, w.RootChord30};
    for (double v : values)
        if (!std::isfinite(v)) return false;
    for (const SideOutline* o : {&w.rightOutline, &w.leftOutline})
        for (PolarPoint p : o->points)
            if (!std::isfinite(p.radius) || !std::isfinite(p.angle)) return false;
    return true;
}

class Generation {
  public:
    Generation(const design::HobDesign& d, Model model, const GenerationControl& control)
        : design_(d), model_(model), control_(control), wheel_(WheelOf(d)) {}

    WheelResult Run() {
        WheelResult w;
        const RackCheck rack = RackProblem(design_);
        w.problem = rack.problem;
        w.outline = rack.outline;
        if (!w.made()) return w;
        const ModelSides flat = FlatSides(design_, wheel_);
        // The flat model's range serves the thread model too, so both are judged over the same
        // stretch; the larger form radius starts it where both flat sides are already on the
        // flank.
        const EvaluationRange range =
            RangeOf(wheel_, std::max(flat.right->formRadius(), flat.left->formRadius()));
        total_ = 2 * ProfileSamples * (model_ == Model::Thread ? 2 : 1) + Phases;
        if (model_ == Model::Flat) return Measure(flat, range);

        // The thread model's profiles and its check, a search twice as fine, each on a thread
        // of its own beside the other measurements; each computes alone, so no number depends
        // on the timing.
        const ModelSides thread = ThreadSides(design_, wheel_, control_.sampling);
        Sampling finer = control_.sampling;
        finer.coarse *= 2;
        const ModelSides check = ThreadSides(design_, wheel_, finer);
        Step();
        std::future<FlankProfile> rightCheck = ProfileBeside(*check.right, range);
        std::future<FlankProfile> leftCheck = ProfileBeside(*check.left, range);
        // Declared after the futures, so destroyed before them: it raises abandon_, and only then
        // do their destructors wait for the tasks, which stop at their next callback. The sides
        // the tasks read are declared earlier and outlive them.
        const AbandonOnExit stop{abandon_};  // before the profiles wait for their threads
        w = Measure(thread, range, Beside::Threads);
        if (!w.made()) return w;
        if (Differs(w.right, Await(rightCheck)) || Differs(w.left, Await(leftCheck)))
            return Problem(WheelProblem::NotConverging);
        return w;
    }

  private:
    // The calls of Step() outside the profiles: one in Run for the thread model, three in Measure.
    static constexpr int Phases = 4;
    // How often the run, waiting for a profile, reports the share done.
    static constexpr std::chrono::milliseconds ProgressInterval{10};

    // Where a model's profiles, root fillet and span are computed: the thread model's take
    // long enough to be worth a thread each.
    enum class Beside { Inline, Threads };

    struct AbandonOnExit {
        std::atomic<bool>& abandon;
        ~AbandonOnExit() { abandon = true; }
    };

    // A task on a thread of its own, or, where no thread can be started, run when awaited.
    template <class F>
    static auto Apart(F task) {
        return std::async(std::launch::async | std::launch::deferred, std::move(task));
    }

    // The task refers to the side, which must live until it ends. It counts in besideDone_ and
    // does not call Report, as progress belongs to the run's thread.
    std::future<FlankProfile> ProfileBeside(const GeneratedSide& side, EvaluationRange range) {
        return Apart([this, &side, range] {
            return ProfileOf(
                wheel_, [&](double radius) { return side.AngleAt(radius); }, range, [this] {
                    if (abandon_ || Cancelling()) throw Cancelled{};
                    ++besideDone_;
                });
        });
    }

    // Waits in short intervals so that a cancel or progress gets through while the task works. A
    // deferred task ends the loop at once and runs inside get(), on this thread.
    template <class T>
    T Await(std::future<T>& result) {
        while (result.wait_for(ProgressInterval) == std::future_status::timeout) Report();
        T value = result.get();
        Report();
        return value;
    }

    static WheelResult Problem(WheelProblem problem) {
        WheelResult w;
        w.problem = problem;
        return w;
    }

    // The negated comparison makes a deviation that is not a number count as a difference. Apart
    // by 0.004 passes, by 0.02 fails.
    static bool Differs(const FlankProfile& a, const FlankProfile& b) {
        for (std::size_t i = 0; i < a.deviation.size(); ++i)
            if (!(std::fabs(a.deviation[i] - b.deviation[i]) <= ConvergenceLimit)) return true;
        return false;
    }

    bool Cancelling() const { return control_.cancel != nullptr && control_.cancel->load(); }

    // On the run's own thread only, which alone calls the progress.
    void Report() {
        if (Cancelling()) throw Cancelled{};
        if (control_.progress)
            control_.progress(std::min(1.0, static_cast<double>(done_ + besideDone_) / total_));
    }

    void Step() {
        ++done_;
        Report();
    }

    FlankProfile Profile(const GeneratedSide& side, EvaluationRange range) {
        return ProfileOf(
            wheel_, [&](double radius) { return side.AngleAt(radius); }, range, [this] { Step(); });
    }

    WheelResult Measure(const ModelSides& sides, EvaluationRange range,
                        Beside beside = Beside::Inline) {
        const GeneratedSide& right = *sides.right;
        const GeneratedSide& left = *sides.left;
        const double r = wheel_.reference();
        const double tip = wheel_.tip();
        // Flank angles are measured from the middle of the space, so what the two leave of the
        // pitch angle is the tooth at its tip: 20 teeth give 18 degrees, and flanks at 7 each
        // leave 4. The negated test also catches a value that is not a number, before any task
        // here starts.
        const double tipThickness =
            wheel_.pitchAngle() - right.FlankAngle(tip) - left.FlankAngle(tip);
        if (!(tipThickness > 0)) return Problem(WheelProblem::PointedTeeth);
        std::future<FlankProfile> rightProfile;
        std::future<FlankProfile> leftProfile;
        std::future<RootFillet> rightFillet;
        std::future<RootFillet> leftFillet;
        std::future<Span> spanBeside;
        if (beside == Beside::Threads) {
            rightProfile = ProfileBeside(right, range);
            leftProfile = ProfileBeside(left, range);
            const auto filletBeside = [this](const GeneratedSide& own, const GeneratedSide& other) {
                return Apart([&, this] { return SideFilletOf(wheel_, own, other); });
            };
            rightFillet = filletBeside(right, left);
            leftFillet = filletBeside(left, right);
            spanBeside = Apart([&, this] { return SpanMeasurement(wheel_, sides.tooth()); });
        }

        WheelResult w;
        w.RootDiameter = 2 * std::max(right.rootRadius(), left.rootRadius());
        w.FormDiameter = 2 * std::max(right.formRadius(), left.formRadius());
        w.Undercut = right.undercut() || left.undercut();
        w.UndercutDepth = std::max(right.undercutDepth(), left.undercutDepth());
        const double pressure =
            (right.ReferencePressureAngle() + left.ReferencePressureAngle()) / 2;
        w.BaseDiameter = 2 * r * std::cos(pressure);
        w.ReferenceThickness = ReferenceThickness(wheel_, sides.tooth());
        const double d = 2 * r;
        // The thickness is an arc, so half of it spans the angle s / d at the centre. An arc of
        // 3.1416 on d = 40 gives a chord of 3.138 and, with the tip at 22, a height of 2.062.
        w.ChordalThickness = d * std::sin(w.ReferenceThickness / d);
        w.ChordalHeight = tip - r * std::cos(w.ReferenceThickness / d);
        Step();
        w.RollerDiameter = RollerDiameterFor(wheel_.module);
        w.OverRollers = OverRollers(wheel_, sides.tooth(), w.RollerDiameter);
        const int points = static_cast<int>(std::ceil(30 * std::sqrt(wheel_.module)));
        w.rightOutline = OutlineOf(wheel_, right, points);
        w.leftOutline = OutlineOf(wheel_, left, points);
        const Span span = beside == Beside::Threads ? Await(spanBeside)
                                                    : SpanMeasurement(wheel_, sides.tooth());
        w.SpanTeeth = span.teeth;
        w.SpanLength = span.length;
        Step();
        const RootFillet fillet = beside == Beside::Threads
                                      ? Joined(Await(rightFillet), Await(leftFillet))
                                      : RootFilletOf(wheel_, sides.tooth());
        w.FilletRadiusMin = fillet.smallestRadius;
        w.FilletRadius30 = fillet.radius30;
        w.RootChord30 = fillet.chord30;
        Step();
        if (beside == Beside::Threads) {
            w.right = Await(rightProfile);
            w.left = Await(leftProfile);
        } else {
            w.right = Profile(right, range);
            w.left = Profile(left, range);
        }
        // One infinite or undefined value among those AllFinite reads discards the whole result,
        // which would otherwise look like a finished wheel.
        if (!AllFinite(w))
            return Problem(WheelProblem::FilletNotTraced);
        return w;
    }

    const design::HobDesign& design_;
    Model model_;
    const GenerationControl& control_;
    Wheel wheel_;
    int done_ = 0;
    std::atomic<bool> abandon_{false};  // the run ends: the profiles beside it stop
    std::atomic<int> besideDone_{0};    // samples of the profiles beside the run
    int total_ = 1;
};

}  // namespace

// By the time a cancel is caught here Run has unwound and its tasks have ended, so nothing still
// uses the arguments. The caller gets a fresh result with the problem set, not partial
// measurements.
WheelResult GenerateWheel(const design::HobDesign& design, Model model,
                          const GenerationControl& control) {
    try {
        return Generation(design, model, control).Run();
    } catch (const Cancelled&) {
        WheelResult w;
        w.problem = WheelProblem::Cancelled;
        return w;
    }
}

// Takes the stock size nearest 1.68 modules, the smaller on a tie as the list rises. Module 2 asks
// for 3.36 and gets 3.25, 0.11 away against 0.14 for 3.5; beyond either end of the list the end
// size is given.
double RollerDiameterFor(double module) {
    const double ideal = 1.68 * module;
    return *std::min_element(
        std::begin(RollerDiameters), std::end(RollerDiameters),
        [&](double a, double b) { return std::fabs(a - ideal) < std::fabs(b - ideal); });
}

}  // namespace generation
