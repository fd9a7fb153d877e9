#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "Wheel.h"
#include "design/HobDesign.h"
#include "design/ProfileGeometry.h"

// The generating rack of each model in the wheel's transverse section, one side of its
// tooth: u along the pitch line, outward from the tooth's middle, and v the depth below
// the pitch line toward the wheel's centre. The flat model's rack is the hob's normal
// section; the thread model's is the shadow of the hob's thread cast along the wheel's axis,
// since the thread's screw motion moves every point of it along the pitch line, as a rack.
namespace generation {

// A point of the tip rounding and whether it is the end where the rounding meets the flank.
struct RackPoint {
    double u = 0.0;
    double v = 0.0;
    bool atFlank = false;
};

// How finely the thread model searches: the coarse steps of each scan and the length of
// the bracket each refinement stops at (radians of the thread's turn, mm of depth).
struct Sampling {
    int coarse = 16;
    double tolerance = 1e-10;
};

class Rack {
  public:
    virtual ~Rack() = default;
    // The outermost point of the flank at depth v, between FlankTop() and FlankBottom().
    virtual double FlankPoint(double v) const = 0;
    // Its rate of change d FlankPoint / dv, not a number where the rack does not know it.
    virtual double FlankSlope(double v) const = 0;
    virtual double FlankTop() const = 0;
    virtual double FlankBottom() const = 0;
    // The point of the tip rounding farthest along the direction at `omega` from the depth
    // axis toward u: 0 gives the bottom of the tip, TipEnd() the rounding's end at the flank.
    virtual RackPoint TipSupport(double omega) const = 0;
    virtual double TipEnd() const = 0;
    // The depth of the tip, which cuts the root circle.
    virtual double Depth() const = 0;
};

// The hob's normal section: flank at AlphaN0 through Sn0 / 2 on the pitch line, tip at Ha0
// rounded with Ra0, the root rounding of Rf0 at Hf0 above the pitch line.
class FlatRack final : public Rack {
  public:
    explicit FlatRack(const design::HobDesign& design);
    double FlankPoint(double v) const override;
    double FlankSlope(double v) const override;
    double FlankTop() const override { return top_; }
    double FlankBottom() const override { return bottom_; }
    RackPoint TipSupport(double omega) const override;
    double TipEnd() const override;
    double Depth() const override { return depth_; }

    double angle() const { return angle_; }
    double halfThickness() const { return halfThickness_; }

  private:
    double angle_, halfThickness_, depth_, tipRadius_;
    double centreU_, centreV_, top_, bottom_;
};

// Which side of the tooth space a flank bounds, seen from outside the wheel with the
// wheel's centre below: the right flank has the tooth to its right.
enum class Side { Right = 1, Left = -1 };

inline double SignOf(Side side) {
    return side == Side::Right ? 1.0 : -1.0;
}

// The axial half width of the thread's tooth at radius R from the hob's axis, for its right
// flank; the left flank is its mirror image.
using AxialFlank = std::function<double(double radius)>;

// The hob's basic worm: a single-start thread of axial pitch Px0 with straight flanks at
// AlphaX0 in the axial section, axial thickness Sn0 / cos GammaM0 on the diameter Dm0, tips at
// Dm0 / 2 + Ha0 rounded with Ra0 in the axial section, set at the lead angle to the wheel at
// the centre distance of the reference circle and Dm0 / 2 (either hand: see the set-up).
class ThreadRack final : public Rack {
  public:
    ThreadRack(const design::HobDesign& design, Side side, Sampling sampling);
    // The same worm with another flank in the axial section (an involute helicoid's, say).
    ThreadRack(const design::HobDesign& design, Side side, Sampling sampling, AxialFlank flank);

    double FlankPoint(double v) const override;
    double FlankSlope(double v) const override;
    double FlankTop() const override { return flankTop_; }
    double FlankBottom() const override { return flankBottom_; }
    RackPoint TipSupport(double omega) const override;
    double TipEnd() const override { return tipEnd_; }
    double Depth() const override { return depth_; }

  private:
    struct Projected {
        double u;
        double v;
    };
    // A point of the thread at radius R, turned by tau about the hob's axis, at axial
    // position w of the tooth's axial section, as it is seen along the wheel's axis.
    Projected Project(double radius, double sinTau, double cosTau, double tau,
                      double axial) const;
    // The sines of the turns inside the reach where the straight flank's points at the
    // height (from the hob's axis) meet the envelope condition; `largest` where the only
    // one is where u stops rising and starts falling, so provably the outermost point.
    struct EnvelopeTurns {
        double sines[2];
        int count = 0;
        bool largest = false;
    };
    EnvelopeTurns TurnsAt(double height, double ratio) const;
    // The axial half width of the tooth at a radius: the straight flank's or the one given.
    double StraightHalfWidth(double radius) const;
    double AxialHalfWidth(double radius) const;
    // The tip rounding's farthest point along omega with the thread turned by tau, and how far
    // past the rounding's end toward the flank it would lie (negative short of it); the same
    // over the thread's turns.
    struct Support {
        RackPoint point;
        double beyond;
        double radius;  // of the point from the hob's axis
        double sinTau, cosTau;
    };
    Support SupportAt(double sinOmega, double cosOmega, double tau) const;
    Support BestSupport(double omega) const;

    Sampling sampling_;
    AxialFlank flank_;  // empty for the straight flank
    double axialHalf_, axialSlope_;
    double sign_;
    double meanRadius_, lead_, reach_;
    double axisX_, radialX_;  // the x components of the hob's axis and of its second radial
    double tipRadius_, tipCentreR_, tipCentreW_, junctionR_;
    double flankEndCos_, flankEndSin_;  // where the rounding meets the flank, about its centre
    double flankTop_, flankBottom_, tipEnd_, depth_;
};

// Why the simulation gives no wheel; the words are made above the core.
enum class WheelProblem {
    None,
    NoOutline,        // the hob's tooth outline cannot be drawn: its own problem says why
    HobOutOfRange,    // the hob's sizes do not allow the simulation
    RootCutsTips,     // the hob's root rounding cuts the wheel's tips
    NotConverging,    // refining the thread's search changes the wheel's profile too much
    PointedTeeth,     // the wheel's teeth come out pointed
    FilletNotTraced,  // the wheel's root fillet cannot be traced
    Cancelled,        // the caller cancelled the run
};

// The code's own name ("PointedTeeth"), for logs and test output; the words a person reads
// are made above the core.
const char* CodeName(WheelProblem problem);
std::ostream& operator<<(std::ostream& out, WheelProblem problem);

struct RackCheck {
    WheelProblem problem = WheelProblem::None;
    design::OutlineProblem outline;  // for NoOutline
};

// Why the record's hob cannot be simulated (the profile not calculated, a rounding that does
// not fit, a root rounding that reaches the wheel's tip), or nothing.
RackCheck RackProblem(const design::HobDesign& design);

}  // namespace generation
