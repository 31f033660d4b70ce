// The flank's pieces against the C library: the involute's point at a roll angle lies where the
// involute function puts it, the flank below the base circle is radial, and the chords of a
// circle are as many as its sag allows.
#include "workshop/tooth_flank.h"

#include <gtest/gtest.h>

#include <cmath>

#include "workshop/chord_steps.h"
#include "workshop/rack.h"

namespace ruota::workshop {
namespace {

// The m 2, z 20 wheel's tooth at 20°, half the pitch thick.
Tooth usual_tooth() {
  Tooth t{};
  t.pitch_r = 20;
  t.base_r = 20 * std::cos(kPi / 9);
  t.tip_r = 21.7;
  t.root_r = 17.66;
  t.half_pitch_angle = kPi / 20;
  t.base_half_angle = kPi / 40 + (std::tan(kPi / 9) - kPi / 9);
  t.module = 2;
  return t;
}

TEST(ToothFlank, TheInvoluteWhereItsFunctionPutsIt) {
  const Tooth t = usual_tooth();
  EXPECT_NEAR(roll_at(t, t.pitch_r), std::tan(kPi / 9), 1e-14);  // tooth_flank.h's example
  EXPECT_EQ(roll_at(t, t.base_r * 0.99), 0);
  for (const double a : {0.1, kPi / 9, 0.5}) {
    const FlankPoint p = involute_point(t, std::tan(a));
    EXPECT_NEAR(std::hypot(p.at.x, p.at.y), t.base_r / std::cos(a), 1e-12) << a;
    EXPECT_NEAR(std::atan2(p.at.y, p.at.x), t.base_half_angle - (std::tan(a) - a), 1e-14) << a;
    EXPECT_NEAR(std::hypot(p.normal.x, p.normal.y), 1, 1e-15);
  }
  // On the pitch circle the half tooth is a quarter of the pitch: pi/40.
  EXPECT_NEAR(std::atan2(flank_at(t, 20).at.y, flank_at(t, 20).at.x), kPi / 40, 1e-14);
  const FlankPoint radial = flank_at(t, 18);  // below the base circle
  EXPECT_NEAR(std::atan2(radial.at.y, radial.at.x), t.base_half_angle, 1e-15);
  EXPECT_NEAR(std::hypot(radial.at.x, radial.at.y), 18, 1e-13);
}

TEST(ChordSteps, AsManyAsTheSagAllows) {
  const double a = arc_step(20, 0.0009);  // chord_steps.h's example
  EXPECT_NEAR(a, 0.018973665961010, 1e-15);
  EXPECT_EQ(steps(2 * kPi, a), 332);
  const double sag = 20 * (1 - std::cos(a / 2));  // a^2 / 8 is a hair more than it
  EXPECT_LE(sag, 0.0009);
  EXPECT_GT(sag, 0.0009 * (1 - 1e-5));
  EXPECT_EQ(steps(1e-9, a), 1);
  EXPECT_EQ(steps(0, a), 0);
}

}  // namespace
}  // namespace ruota::workshop
