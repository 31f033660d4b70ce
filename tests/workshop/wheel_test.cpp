// The workshop's wheel: taken from RUOTA only when its teeth are a whole number in range; the
// involute's helpers.
#include "workshop/wheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "results/mate_table.h"
#include "workshop/involute.h"
#include "workshop/rack.h"

namespace ruota::workshop {
namespace {

RUOTA computed(float n, float m) {
  RUOTA r;
  r.N = n;
  r.M = m;
  r.P = m * 3.14159265f;
  r.DP = n * m;
  r.DE = (n + 2) * m - 0.3f * m;
  r.H = 2 * m;
  r.DI = r.DP - 2.34f * m;
  return r;
}

TEST(WheelOf, TakesTheTablesWheel) {
  const OrReason<Wheel> got = wheel_of(computed(20, 3));
  ASSERT_TRUE(got) << got.reason().text;
  EXPECT_EQ(got->teeth, 20);
  EXPECT_EQ(got->module, 3.0);
  EXPECT_EQ(got->outside_diameter, static_cast<double>(computed(20, 3).DE));
}

// wheel.h's worked example: the table's own wheel of module 3, 20 teeth.
TEST(WheelOf, TakesTheTablesFloats) {
  const Wheel w = wheel_of(mate_table_wheel(3, 20, false)).value();
  EXPECT_EQ(w.teeth, 20);
  EXPECT_EQ(w.pitch_diameter, 60);
  EXPECT_EQ(w.outside_diameter, static_cast<double>(65.1f));
  EXPECT_EQ(w.root_diameter, static_cast<double>(52.98f));
}

TEST(WheelOf, RefusesWhatIsNoWheelOfWholeTeeth) {
  const float inf = std::numeric_limits<float>::infinity();
  RUOTA not_at_table = computed(20, 3);
  not_at_table.DI = not_at_table.H = 0;
  RUOTA infinite_module = computed(20, 3);
  infinite_module.M = inf;
  const struct {
    const char* name;
    RUOTA r;
  } cases[] = {
      {"nothing computed", RUOTA{}},
      {"table never drawn", not_at_table},
      {"fractional teeth", computed(20.5f, 3)},
      {"four teeth", computed(4, 3)},
      {"too many teeth", computed(10001, 3)},
      {"infinite module", infinite_module},
  };
  for (const auto& c : cases) {
    const OrReason<Wheel> got = wheel_of(c.r);
    ASSERT_FALSE(got) << c.name;
    EXPECT_FALSE(got.reason().text.empty()) << c.name;
    EXPECT_EQ(got.reason().code, Refusal::no_wheel) << c.name;
  }
}

TEST(Involute, InverseGivesTheAngleBack) {
  // inv 20° = 0.014904383867 (any gear table).
  EXPECT_NEAR(inv(kPressure20), 0.014904383867, 1e-12);
  // Below about 0.05 rad tan a - a loses digits to cancellation; no tooth works there.
  for (double a : {0.05, 0.2, kPressure20, 0.7, 1.2, 1.5}) {
    const double back = inverse_inv(inv(a));
    EXPECT_NEAR(back, a, 1e-12 * a) << a;
  }
}

}  // namespace
}  // namespace ruota::workshop
