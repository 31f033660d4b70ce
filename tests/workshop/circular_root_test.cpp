// circular_root.h's worked examples: the results table's drawing-like fillet, the largest circle
// tangent to the flank and the root circle, bounded by half the space or by the rack's cutter
// tip radius when that is smaller.
#include "workshop/circular_root.h"

#include <gtest/gtest.h>

#include "table_wheel.h"
#include "workshop/involute.h"

namespace ruota::workshop {
namespace {

// The table's half tooth at 20°, to its DE and DI.
Tooth table_tooth(const Wheel& w) {
  Tooth t;
  t.tip_r = w.outside_diameter / 2;
  t.root_r = w.root_diameter / 2;
  t.pitch_r = w.pitch_diameter / 2;
  t.base_r = t.pitch_r * trig::cos(kPressure20);
  t.module = w.module;
  t.half_pitch_angle = kPi / w.teeth;
  t.base_half_angle = (w.pitch / 2) / w.pitch_diameter + inv(kPressure20);
  return t;
}

TEST(CircularRoot, TakesTheLargestFilletTheSpaceAndTheRackAllow) {
  const Tooth tooth = table_tooth(table_wheel(20, 3));
  const Fillet by_space = root_fillet(tooth, kTableRack);
  EXPECT_TRUE(by_space.fits);
  EXPECT_NEAR(by_space.radius, 0.51491, 5e-6);
  BasicRack fine_tip = kTableRack;
  fine_tip.tip_radius = 0.1;
  const Fillet by_rack = root_fillet(tooth, fine_tip);
  EXPECT_TRUE(by_rack.fits);
  EXPECT_NEAR(by_rack.radius, 0.3, 1e-12);
}

}  // namespace
}  // namespace ruota::workshop
