// The generated root against the cutter itself: every vertex must lie on the boundary of what
// the rack cuts as it rolls, found here by brute force from the rack's own definition (its
// rounded tip as a trapezoid grown by rho), with no formula of the code under test.
#include "workshop/generated_root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "rack_cutter.h"

namespace ruota::workshop {
namespace {

using testing::Cutter;
using testing::CutWheel;
using testing::P;

constexpr double kMicron = 1e-3;  // mm

struct Case : CutWheel {
  Case(const char* n, int z, double m, double angle, double x, double b, BasicRack r, bool u)
      : CutWheel{z, m, angle, x, b, r}, name(n), undercut(u) {}
  const char* name;
  bool undercut;
};

const Case kCases[] = {
    {"m 2, z 20", 20, 2, 20, 0, 0, kIsoRack, false},
    {"m 1, z 8, undercut", 8, 1, 20, 0, 0, kIsoRack, true},
    {"m 3, z 12, x +0.3, backlash", 12, 3, 20, 0.3, 0.05, kIsoRack, false},
    {"m 1, z 12, x -0.5, deep undercut", 12, 1, 20, -0.5, 0, kIsoRack, true},
    {"m 1, z 10 at 14.5°, undercut", 10, 1, 14.5, 0, 0, kIsoRack, true},
    {"m 1, z 30 at 25°, full-round tip", 30, 1, 25, 0, 0, kIsoRack, false},
    {"m 0.5, z 17 at 20°, just under", 17, 0.5, 20, 0, 0, kIsoRack, true},
    {"m 2, z 200", 200, 2, 20, 0, 0, kIsoRack, false},
    {"table's rack, m 2, z 15, undercut", 15, 2, 20, 0, 0, kTableRack, true},
    {"table's rack, m 2, z 20", 20, 2, 20, 0, 0, kTableRack, false},
    {"m 1, z 30, x +0.87, the corner's centre on the pitch circle", 30, 1, 20, 0.87, 0, kIsoRack,
     false},
    {"m 0.5, z 40, x +1.5, the corner's centre outside it", 40, 0.5, 20, 1.5, 0, kIsoRack, false},
};

ToothForm tooth_of(const Case& c) {
  return {c.rack, c.degrees * kPi / 180, c.shift, c.backlash};
}

// From outline.h's frame (tooth on +x, space on pi/z) to the space's (space on +y).
P space_frame(Vec v, int teeth) {
  const double turn = kPi / 2 - kPi / teeth;
  return {v.x * std::cos(turn) - v.y * std::sin(turn), v.x * std::sin(turn) + v.y * std::cos(turn)};
}

TEST(GeneratedRoot, LiesOnWhatTheCutterCutsWithin1Micron) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const GeneratedRoot g = generated_root(tooth_of(c), c.module, c.teeth);
    EXPECT_EQ(g.undercut, c.undercut);
    const Cutter cutter(c);
    const std::vector<Vec> points = generated_root_points(g, 0.9 * kMicron);
    ASSERT_FALSE(points.empty());
    // Every vertex on the surface, every chord's middle within a micron of it.
    Vec before = polar(g.flank_r, g.half_pitch_angle - involute_from_centre(g, g.flank_r));
    double worst_vertex = 0, worst_middle = 0;
    for (const Vec& v : points) {
      worst_vertex =
          std::max(worst_vertex, std::fabs(cutter.least_over_roll(space_frame(v, c.teeth))));
      const Vec middle = 0.5 * (before + v);
      worst_middle =
          std::max(worst_middle, std::fabs(cutter.least_over_roll(space_frame(middle, c.teeth))));
      before = v;
    }
    EXPECT_LT(worst_vertex, 1e-6) << "mm";
    EXPECT_LT(worst_middle, kMicron) << "mm";
    // The last vertex is the space's middle on the root circle.
    EXPECT_NEAR(std::hypot(points.back().x, points.back().y), g.root_r, 1e-9);
    EXPECT_NEAR(angle_of(points.back()), g.half_pitch_angle, 1e-12);
  }
}

TEST(GeneratedRoot, TheInvoluteIsCutWhereItStartsAndAboveNotBelowWhenUndercut) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const GeneratedRoot g = generated_root(tooth_of(c), c.module, c.teeth);
    const Cutter cutter(c);
    const double tip_r = g.pitch_r + c.module * (c.rack.addendum + c.shift);
    for (const double share : {0.0, 0.01, 0.2, 0.5, 0.9}) {
      const double r = g.flank_r + (tip_r - g.flank_r) * share;
      const Vec v = polar(r, g.half_pitch_angle - involute_from_centre(g, r));
      EXPECT_NEAR(cutter.least_over_roll(space_frame(v, c.teeth)), 0, 1e-6) << r;
    }
    if (c.undercut && c.teeth <= 12) {  // below where the fillet crosses it, the involute is cut
      const double r = g.flank_r - 0.3 * (g.flank_r - g.base_r);
      const Vec v = polar(r, g.half_pitch_angle - involute_from_centre(g, r));
      EXPECT_LT(cutter.least_over_roll(space_frame(v, c.teeth)), -kMicron) << r;
    }
  }
}

// Undercut below x = hf* - rho* (1 - sin a) - z sin^2 a / 2, the straight flank's end past the
// interference point: about 1 - z sin^2(20°) / 2 for ISO 53 at 20° (BOSL2 gears.scad,
// "Corrected gears").
TEST(GeneratedRoot, UndercutStartsWhereTheRackSaysSo) {
  const double s = std::sin(kPi / 9);
  for (const int z : {6, 10, 14, 17, 18, 25}) {
    const double limit = 1.25 - 0.38 * (1 - s) - z * s * s / 2;
    EXPECT_NEAR(limit, 1 - z * s * s / 2, 4e-5);
    SCOPED_TRACE(z);
    EXPECT_TRUE(generated_root({kIsoRack, kPressure20, limit - 1e-9, 0}, 1, z).undercut);
    EXPECT_FALSE(generated_root({kIsoRack, kPressure20, limit + 1e-9, 0}, 1, z).undercut);
  }
}

}  // namespace
}  // namespace ruota::workshop
