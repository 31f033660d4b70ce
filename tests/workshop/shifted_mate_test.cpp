// The mate of a shifted wheel, and a pair at a centre distance: against published worked
// examples, the share of a shift sum, the tips shortened, the warnings and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "workshop/mate.h"
#include "workshop/pair.h"

namespace ruota::workshop {
namespace {

double degrees(double radians) {
  return radians * 180 / kPi;
}

ToothForm shifted(double x) {
  ToothForm t;
  t.shift = x;
  return t;
}

Wheel cut(int teeth, double module, double x = 0) {
  return wheel_cut(teeth, module, shifted(x)).value();
}

MateRequest mate_of(int teeth, double shift = 0) {
  MateRequest r;
  r.teeth = teeth;
  r.shift = shift;
  return r;
}

bool warns(const Mate& m, MateWarning w) {
  return std::find(m.warnings.begin(), m.warnings.end(), w) != m.warnings.end();
}

TEST(ShiftedMate, AsPublished) {
  const struct {
    const char* source;
    int z1, z2;
    double m, x1, x2;
    bool internal;
    double angle, centres, y, tip1, tip2;
  } cases[] = {
      // KHK technical reference, "Profile shifted spur gears": the tips shortened by k 0.1267.
      {"KHK m 3, z 12/24, x 0.6/0.36", 12, 24, 3, 0.6, 0.36, false, 26.0886, 56.4999, 0.8333,
       44.840, 79.400},
      {"KHK m 2, z 12/36, x 0.3/0", 12, 36, 2, 0.3, 0, false, 21.787, 48.575, 0.2875, 29.150,
       75.950},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    MateRequest r = mate_of(c.z2, c.x2);
    r.internal = c.internal;
    const Mate got = mate_wheel(cut(c.z1, c.m, c.x1), shifted(c.x1), r).value();
    EXPECT_NEAR(degrees(got.working_pressure_angle), c.angle, 5e-4);
    EXPECT_NEAR(got.centre_distance, c.centres, 5e-4);
    EXPECT_NEAR(got.centre_factor, c.y, 5e-4);
    EXPECT_NEAR(got.shift_sum, c.internal ? c.x2 - c.x1 : c.x1 + c.x2, 1e-15);
    EXPECT_NEAR(got.own.outside_diameter, c.tip1, 5e-4);
    EXPECT_NEAR(got.wheel.outside_diameter, c.tip2, 5e-4);
    EXPECT_DOUBLE_EQ(got.own_sizes.tip_diameter, got.own.outside_diameter);
    EXPECT_EQ(got.own_tooth.shift, c.x1);
    EXPECT_EQ(got.tooth.shift, c.x2);
    // The tips are shortened by k, the same for both; a ring's are not.
    EXPECT_NEAR(got.tip_shortening, c.internal ? 0 : got.shift_sum - got.centre_factor, 1e-12);
  }
}

// ISO 21771's example: z 19/104, m 4, x 0.5/0.15, the tips left as cut (k = 0): 1.53632.
TEST(ShiftedMate, KeepsTheTipsAndTakesTheContactRatioAtTheWorkingAngle) {
  MateRequest r = mate_of(104, 0.15);
  r.keep_tips = true;
  const Mate kept = mate_wheel(cut(19, 4, 0.5), shifted(0.5), r).value();
  EXPECT_NEAR(kept.contact_ratio, 1.53632, 5e-6);
  EXPECT_EQ(kept.tip_shortening, 0);
  EXPECT_EQ(kept.own.outside_diameter, 19 * 4 + 2 * 4 * 1.5);
  r.keep_tips = false;
  const Mate shortened = mate_wheel(cut(19, 4, 0.5), shifted(0.5), r).value();
  EXPECT_GT(shortened.tip_shortening, 0);
  EXPECT_LT(shortened.contact_ratio, kept.contact_ratio);  // shorter tips, a shorter path
  EXPECT_NEAR(kept.own.outside_diameter - shortened.own.outside_diameter,
              2 * 4 * shortened.tip_shortening, 1e-12);
}

// bolsover.com's pair, m 3, z 12/24 at 56.5 mm: the sum 0.960, the wheel's +0.6 kept and the
// mate taking the rest, or the sum shared by balanced sliding.
TEST(ShiftedMate, ReachesACentreDistance) {
  MateRequest r = mate_of(24);
  r.centres = 56.5;
  r.wheel_keeps_shift = true;
  const Mate kept = mate_wheel(cut(12, 3, 0.6), shifted(0.6), r).value();
  EXPECT_NEAR(kept.shift_sum, 0.960, 5e-4);
  EXPECT_EQ(kept.own_tooth.shift, 0.6);
  EXPECT_NEAR(kept.tooth.shift, kept.shift_sum - 0.6, 1e-15);
  EXPECT_EQ(kept.centre_distance, 56.5);
  EXPECT_NEAR(degrees(kept.working_pressure_angle), 26.0888, 5e-5);
  EXPECT_NEAR(working_centre_distance({12, 24, 3}, 0.6, kept.tooth.shift), 56.5, 1e-12);
  r.wheel_keeps_shift = false;
  const Mate shared = mate_wheel(cut(12, 3), shifted(0), r).value();
  EXPECT_NEAR(shared.own_tooth.shift + shared.tooth.shift, kept.shift_sum, 1e-15);
  EXPECT_EQ(shared.own_tooth.shift, balanced_shift({12, 24, 3}, kIsoRack, shared.shift_sum));
  EXPECT_GT(shared.own_tooth.shift, shared.tooth.shift);  // the pinion takes more
  // A ring's pinion keeps its shift and the ring takes the rest: x2 - x1.
  r.internal = true;
  r.teeth = 60;
  r.centres = 41;
  const Mate ring = mate_wheel(cut(20, 2, 0.2), shifted(0.2), r).value();
  EXPECT_NEAR(ring.tooth.shift - 0.2,
              shift_sum_for_centre_distance({20, 60, 2, kPressure20, true}, 41), 1e-15);
}

TEST(ShiftedMate, RefusesWhatNoShiftReaches) {
  const struct {
    const char* name;
    double x1, centres;
    bool keeps;
    const char* says;
  } cases[] = {
      {"closer than any working angle", 0, 40, false,
       "no profile shift reaches a centre distance of 40 mm"},
      {"a sum beyond two shifts of 2", 0, 80, false,
       "a centre distance of 80 mm needs a shift sum of 15.84: no shifts from -1 to 2 make it"},
      {"the rest beyond -1", 2, 56.5, true,
       "a centre distance of 56.5 mm needs a shift sum of 0.9601: the mate's shift would be "
       "-1.04, not from -1 to 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MateRequest r = mate_of(24);
    r.centres = c.centres;
    r.wheel_keeps_shift = c.keeps;
    const OrReason<Mate> got = mate_wheel(cut(12, 3, c.x1), shifted(c.x1), r);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.reason(), (Reason{Refusal::bad_request, c.says}));
  }
  EXPECT_EQ(mate_wheel(cut(12, 3), shifted(0), mate_of(24, 2.5)).reason().code,
            Refusal::out_of_range);
}

// Each warning where its rule says, and not just beside it.
TEST(ShiftedMate, WarnsOfPointedTipsAndInterference) {
  // Shifted +2 the pinion of 12 comes to a point; shortening its tip leaves a land again.
  EXPECT_TRUE(warns(mate_wheel(cut(12, 2, 1.2), shifted(1.2), mate_of(40)).value(),
                    MateWarning::pointed_tip_wheel));
  EXPECT_TRUE(warns(mate_wheel(cut(40, 2), shifted(0), mate_of(12, 1.2)).value(),
                    MateWarning::pointed_tip_mate));
  // 8 teeth unshifted: the mate's tip meets the undercut; shifted out of it, it does not.
  EXPECT_TRUE(warns(mate_wheel(cut(8, 1), shifted(0), mate_of(40)).value(),
                    MateWarning::involute_interference));
  EXPECT_FALSE(warns(mate_wheel(cut(8, 1, 0.6), shifted(0.6), mate_of(40)).value(),
                     MateWarning::involute_interference));
  // Rings (pair_contact.h's worked limits): trochoid interference 8 teeth more, not 9; the
  // tips catch on 34 and 50, not on 34 and 51; a ring of 33 has its tip inside its base circle.
  MateRequest ring = mate_of(28);
  ring.internal = true;
  EXPECT_TRUE(
      warns(mate_wheel(cut(20, 1), shifted(0), ring).value(), MateWarning::trochoid_interference));
  ring.teeth = 29;
  EXPECT_FALSE(
      warns(mate_wheel(cut(20, 1), shifted(0), ring).value(), MateWarning::trochoid_interference));
  ring.teeth = 50;
  EXPECT_TRUE(
      warns(mate_wheel(cut(34, 1), shifted(0), ring).value(), MateWarning::tip_interference));
  ring.teeth = 51;
  EXPECT_FALSE(
      warns(mate_wheel(cut(34, 1), shifted(0), ring).value(), MateWarning::tip_interference));
  ring.teeth = 33;
  EXPECT_TRUE(
      warns(mate_wheel(cut(20, 1), shifted(0), ring).value(), MateWarning::ring_tip_inside_base));
  ring.teeth = 34;
  EXPECT_FALSE(
      warns(mate_wheel(cut(20, 1), shifted(0), ring).value(), MateWarning::ring_tip_inside_base));
}

}  // namespace
}  // namespace ruota::workshop
