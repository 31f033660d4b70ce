// The whole outline, read back from its DXF, against what the rack cutter cuts from the blank:
// the surface found by brute force (rack_cutter.h, the cutter rolled through every position) and
// the tip circle of the blank, both from the rack's own definition here. Every vertex lies on
// that surface, and every chord within a micron of it, on undercut, shifted, 14.5°, 25°,
// backlashed and shortened wheels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "rack_cutter.h"
#include "table_wheel.h"
#include "workshop/generated_tooth.h"
#include "workshop/outline.h"
#include "workshop/outline_files.h"

namespace ruota::workshop {
namespace {

using testing::Cutter;
using testing::CutWheel;
using testing::P;

constexpr double kMicron = 1e-3;  // mm

struct Case {
  const char* name;
  CutWheel cut;
  double tip_shortening = 0;  // k, in modules
};

const Case kCases[] = {
    {"m 1, z 8, undercut", {8, 1, 20, 0, 0}},
    {"m 2, z 12, x +0.4", {12, 2, 20, 0.4, 0}},
    {"m 1, z 10, x -0.3, deeper undercut", {10, 1, 20, -0.3, 0}},
    {"m 1.5, z 20 at 14.5°, undercut", {20, 1.5, 14.5, 0, 0}},
    {"m 2, z 15, backlash 0.1, undercut", {15, 2, 20, 0, 0.1}},
    {"m 1, z 24 at 25°, full-round tip, backlash", {24, 1, 25, 0, 0.05}},
    {"table's rack, m 2, z 14, undercut", {14, 2, 20, 0, 0, kTableRack}},
    {"m 3, z 18, x +0.2, tip shortened by 0.15 m", {18, 3, 20, 0.2, 0.02}, 0.15},
    {"m 0.5, z 40, x +1.5: the root above the pitch circle", {40, 0.5, 20, 1.5, 0}},
    {"m 2, z 20, a cutter tip of 0.1 m", {20, 2, 20, 0, 0, {"fine", 1, 1.25, 0.1}}},
    {"m 1, z 30, x +0.87: the corner's centre on the pitch circle", {30, 1, 20, 0.87, 0}},
};

ToothForm tooth_of(const CutWheel& c) {
  return {c.rack, c.degrees * kPi / 180, c.shift, c.backlash};
}

double tip_radius(const Case& c) {
  const CutWheel& w = c.cut;
  return w.module * (w.teeth / 2.0 + w.rack.addendum + w.shift - c.tip_shortening);
}

double radius(P p) {
  return std::hypot(p.x, p.y);
}

// Positive inside the wheel the cutter leaves, negative outside it, 0 on its outline: within
// the blank's tip circle and where no position of the cutter reached.
double inside_cut_wheel(P p, const Cutter& cutter, double tip_r) {
  return std::min(tip_r - radius(p),
                  cutter.least_over_roll(testing::nearest_space_frame(p, cutter.teeth)));
}

OrReason<Outline> outline_of(const Case& c) {
  OutlineRequest request;
  if (c.tip_shortening > 0) request.tip_diameter_mm = 2 * tip_radius(c);
  return wheel_outline(table_wheel(c.cut.teeth, static_cast<float>(c.cut.module)), tooth_of(c.cut),
                       request);
}

// The tooth a point belongs to: 0 on +x, counting counter-clockwise.
int tooth_at(P p, int teeth) {
  const int k = static_cast<int>(std::lround(std::atan2(p.y, p.x) * teeth / (2 * kPi)));
  return (k % teeth + teeth) % teeth;
}

// Every tooth is one half tooth turned and mirrored; the brute force is slow, so it measures the
// teeth where the chain begins and closes (the last, the first) and the one after, and other
// tests measure every tooth's flanks and thickness.
TEST(GeneratedOutline, IsWhatTheCutterLeavesWithin1Micron) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const OrReason<Outline> got = outline_of(c);
    ASSERT_TRUE(got) << got.reason().text;
    const testing::Dxf dxf = testing::parse_dxf(dxf_outline(*got));
    const std::vector<P>& pts = dxf.points;
    const Cutter cutter(c.cut);
    const double tip_r = tip_radius(c);
    const int z = c.cut.teeth;
    double worst_vertex = 0, worst_chord = 0;
    std::size_t measured = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const P a = pts[i], b = pts[(i + 1) % pts.size()];
      const P middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
      if (const int k = tooth_at(middle, z); k > 1 && k < z - 1) continue;
      ++measured;
      worst_vertex = std::max(worst_vertex, std::fabs(inside_cut_wheel(a, cutter, tip_r)));
      worst_chord = std::max(worst_chord, std::fabs(inside_cut_wheel(middle, cutter, tip_r)));
    }
    EXPECT_GT(measured, 3 * pts.size() / z - 3);
    EXPECT_LT(worst_vertex, 0.01 * kMicron) << "mm";
    EXPECT_LT(worst_chord, kMicron) << "mm";
  }
}

// generated_tooth.h's worked example: the tip land of an ISO wheel of 20 teeth, module 2.
TEST(GeneratedTooth, HasTheTipLandItsHeaderGives) {
  const GeneratedRoot g = generated_root(ToothForm{}, 2, 20);
  EXPECT_NEAR(tip_half_angle(g, 22), 0.0315855, 5e-8);
  EXPECT_NEAR(2 * 22 * tip_half_angle(g, 22), 1.3898, 5e-5);
}

}  // namespace
}  // namespace ruota::workshop
