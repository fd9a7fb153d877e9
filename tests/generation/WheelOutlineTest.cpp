// The wheel's tooth spaces as lines and arcs: one closed chain, its arcs about the wheel's
// centre, its flanks the generated boundary, mirror-symmetric where both sides are alike.
#include <gtest/gtest.h>

#include <cmath>

#include "WheelCases.h"
#include "generation/WheelOutline.h"

using namespace generation;

namespace {

constexpr double Close = 1e-9;  // mm

TEST(WheelOutline, OneClosedChainAboutTheCentre) {
    for (const HobInput& input : {WheelCases[1], WheelCases[10]}) {
        SCOPED_TRACE(input.name);
        const design::HobDesign d = WithProfile(input);
        const Wheel wheel = WheelOf(d);
        const WheelResult w = GenerateWheel(d, Model::Flat);
        ASSERT_TRUE(w.made()) << Words(w);
        const int spaces = 3;
        const design::ProfileOutline outline = WheelSpacesOutline(wheel, w, spaces);
        ASSERT_TRUE(outline.built());
        const auto& pieces = outline.pieces;
        const double rim = w.RootDiameter / 2 - RimDepth * wheel.module;
        int arcsOnTheTip = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const design::OutlinePiece& p = pieces[i];
            const design::OutlinePiece& next = pieces[(i + 1) % pieces.size()];
            EXPECT_NEAR(p.end.x, next.start.x, Close) << i;
            EXPECT_NEAR(p.end.y, next.start.y, Close) << i;
            for (design::ProfilePoint q : {p.start, p.end}) {
                const double radius = std::hypot(q.x, q.y);
                EXPECT_GE(radius, rim - Close);
                EXPECT_LE(radius, wheel.tip() + Close);
            }
            if (p.kind != design::OutlinePiece::Arc) continue;
            EXPECT_NEAR(std::hypot(p.start.x, p.start.y), p.radius, Close);
            EXPECT_NEAR(std::hypot(p.end.x, p.end.y), p.radius, Close);
            if (std::fabs(p.radius - wheel.tip()) < Close) ++arcsOnTheTip;
        }
        // Two teeth between the spaces and a half at either end.
        EXPECT_EQ(arcsOnTheTip, spaces + 1);
        // The flat model's sides alike: the chain up to the rim's arc is its own mirror image.
        const std::size_t open = pieces.size() - 1;
        for (std::size_t i = 0; i < open; ++i) {
            EXPECT_NEAR(pieces[i].start.x, -pieces[open - 1 - i].end.x, 1e-7) << i;
            EXPECT_NEAR(pieces[i].start.y, pieces[open - 1 - i].end.y, 1e-7) << i;
        }
        // The reference circle cuts each space as wide as the rack's tooth on its pitch line.
        EXPECT_NEAR(wheel.reference() * wheel.pitchAngle() - w.ReferenceThickness, d.Sn0, 1e-9);
    }
}

}  // namespace
