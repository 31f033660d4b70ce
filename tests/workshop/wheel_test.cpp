// The workshop's wheel: taken from RUOTA only when it is a whole wheel; the involute's helpers.
#include "workshop/wheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "workshop/involute.h"

namespace ruota {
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

TEST(WholeWheel, TakesTheTablesWheel) {
  const WheelOrReason got = whole_wheel(computed(20, 3));
  ASSERT_TRUE(got.wheel) << got.reason;
  EXPECT_EQ(got.wheel->teeth, 20);
  EXPECT_EQ(got.wheel->module, 3.0);
  EXPECT_EQ(got.wheel->outside_diameter, static_cast<double>(computed(20, 3).DE));
}

TEST(WholeWheel, RefusesWhatIsNoWholeWheel) {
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
    const WheelOrReason got = whole_wheel(c.r);
    EXPECT_FALSE(got.wheel) << c.name;
    EXPECT_FALSE(got.reason.empty()) << c.name;
  }
}

TEST(Involute, InverseGivesTheAngleBack) {
  // inv 20° = 0.014904383867 (any gear table).
  EXPECT_NEAR(involute::inv(involute::kPressureAngle), 0.014904383867, 1e-12);
  // Below about 0.05 rad tan a - a loses digits to cancellation; no tooth works there.
  for (double a : {0.05, 0.2, involute::kPressureAngle, 0.7, 1.2, 1.5}) {
    const double back = involute::inverse_inv(involute::inv(a));
    EXPECT_NEAR(back, a, 1e-12 * a) << a;
  }
}

}  // namespace
}  // namespace ruota
