// A pair with profile shift against published worked examples, and its identities.
#include "workshop/pair.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace ruota::workshop {
namespace {

double degrees(double radians) {
  return radians * 180 / kPi;
}

PairTeeth pair(int z1, int z2, double m, bool internal = false) {
  return {z1, z2, m, kPressure20, internal};
}

TEST(Pair, WorkingAngleAndCentreDistanceAsPublished) {
  const struct {
    const char* source;
    PairTeeth teeth;
    double x1, x2, angle_degrees, centres, angle_within, centres_within;
  } cases[] = {
      // KHK technical reference, "Profile shifted spur gears".
      {"KHK m 3, z 12/24", pair(12, 24, 3), 0.6, 0.36, 26.0886, 56.4999, 5e-5, 5e-5},
      {"KHK m 2, z 12/36", pair(12, 36, 2), 0.3, 0, 21.787, 48.575, 5e-4, 5e-4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_NEAR(degrees(working_pressure_angle(c.teeth, c.x1, c.x2)), c.angle_degrees,
                c.angle_within);
    EXPECT_NEAR(working_centre_distance(c.teeth, c.x1, c.x2), c.centres, c.centres_within);
  }
  // KHK again: m 2, z 12/36, x 0.3/0 gives y 0.2875.
  EXPECT_NEAR(tip_shortening(pair(12, 36, 2), 0.3, 0).centre_factor, 0.2875, 5e-5);
}

// bolsover.com, "Profile shifted external spur gears": m 3, z 12/24 at 56.5 mm.
TEST(Pair, ShiftSumForACentreDistanceAsPublished) {
  const double sum = shift_sum_for_centre_distance(pair(12, 24, 3), 56.5);
  EXPECT_NEAR(sum, 0.960, 5e-4);
  EXPECT_NEAR(degrees(working_pressure_angle(pair(12, 24, 3), sum, 0)), 26.0888, 5e-5);
  EXPECT_TRUE(std::isnan(shift_sum_for_centre_distance(pair(12, 24, 3), 40)));  // cos aw > 1
}

TEST(Pair, CentreDistanceAndShiftSumUndoEachOther) {
  for (const PairTeeth& t : {pair(12, 24, 3), pair(8, 40, 1), pair(20, 60, 2, true)}) {
    for (const double x1 : {-0.4, 0.0, 0.5}) {
      for (const double x2 : {-0.3, 0.2, 1.1}) {
        const double a = working_centre_distance(t, x1, x2);
        const double sum = t.internal ? x2 - x1 : x1 + x2;
        EXPECT_NEAR(shift_sum_for_centre_distance(t, a), sum, 1e-12) << x1 << " " << x2;
      }
    }
  }
  // No shift: the reference centre distance, inside and out.
  EXPECT_DOUBLE_EQ(working_centre_distance(pair(20, 40, 2), 0, 0), 60);
  EXPECT_DOUBLE_EQ(working_centre_distance(pair(20, 60, 2, true), 0.3, 0.3), 40);
}

// ISO 21771's example: z 19/104, m 4, x 0.5/0.15, tips not shortened: 1.53632.
TEST(Pair, ContactRatioWithShiftAsPublished) {
  const PairTeeth t = pair(19, 104, 4);
  const double da1 = 19 * 4 + 2 * 4 * (1 + 0.5), da2 = 104 * 4 + 2 * 4 * (1 + 0.15);
  const double a = working_centre_distance(t, 0.5, 0.15);
  EXPECT_NEAR(working_contact_ratio(t, da1, da2, a), 1.53632, 5e-6);
  // Without shift the working angle is the rack's: 20/40 at m 2 with standard tips, 1.64.
  EXPECT_NEAR(working_contact_ratio(pair(20, 40, 2), 44, 84, 60), 1.64, 5e-3);
}

// The shared sum gives both roots the same specific sliding at the ends of the path; two equal
// wheels share it equally.
TEST(Pair, BalancedShiftEvensTheSlidingAtBothRoots) {
  EXPECT_NEAR(balanced_shift(pair(20, 20, 2), kIsoRack, 0.6), 0.3, 1e-9);
  for (const auto& [z1, z2, sum] : {std::tuple{12, 30, 0.5}, {8, 40, 0.6}, {15, 60, 0.0}}) {
    SCOPED_TRACE(testing::Message() << z1 << "/" << z2 << " sum " << sum);
    const PairTeeth t = pair(z1, z2, 1);
    const double x1 = balanced_shift(t, kIsoRack, sum), x2 = sum - x1;
    const double k = tip_shortening(t, x1, x2).tip;
    const double c = std::cos(kPi / 9), a = working_centre_distance(t, x1, x2);
    const double rb1 = z1 * c / 2, rb2 = z2 * c / 2;
    const double ra1 = z1 / 2.0 + 1 + x1 - k, ra2 = z2 / 2.0 + 1 + x2 - k;
    const double path = std::sqrt(a * a - (rb1 + rb2) * (rb1 + rb2));
    const double e1 = std::sqrt(ra1 * ra1 - rb1 * rb1), e2 = std::sqrt(ra2 * ra2 - rb2 * rb2);
    const double wheel_root = 1 - double(z1) / z2 * e2 / (path - e2);
    const double mate_root = 1 - double(z2) / z1 * e1 / (path - e1);
    EXPECT_NEAR(wheel_root, mate_root, 1e-9);
    EXPECT_GT(x1, x2);  // the smaller wheel takes more
  }
}

}  // namespace
}  // namespace ruota::workshop
