// The tooth's numbers in one place: the racks give the table's tip and root to the bit, the
// cutter's tip radius where it fits and where it does not (the full-round ones worked out in
// Python's math), and the fewest teeth without undercut at each pressure angle, against the C
// library's sines.
#include "workshop/rack.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ruota::workshop {
namespace {

TEST(Rack, TheTablesRackIsTheTablesTooth) {
  // rack.h's worked example.
  EXPECT_EQ(tip_diameter(kTableRack, 2, 20), 43.4);
  EXPECT_EQ(tip_diameter(kIsoRack, 2, 20), 44);
  // The figures the workshop gave before its numbers moved here: the table's tip (N + 1.7) M and
  // the standard (N + 2) M, to the bit; the ring's root 2.34 M as the table's own float.
  for (const double module : {0.01, 0.3, 1.0, 2.5, 25.4 / 64, 1000.0})
    for (const int teeth : {5, 17, 20, 101, 10000}) {
      EXPECT_EQ(tip_diameter(kTableRack, module, teeth), (teeth + 1.7) * module) << module;
      EXPECT_EQ(tip_diameter(kIsoRack, module, teeth), (teeth + 2) * module) << module;
    }
  EXPECT_EQ(static_cast<float>(2 * kTableRack.dedendum), 2.34f);
}

TEST(Rack, TheCuttersTipRadiusIsTheRacksWhereItFits) {
  const struct {
    const char* name;
    double pressure_angle, module, backlash;
    double expected;  // mm
  } cases[] = {
      {"20°, m 2: the rack's 0.38 m", kPressure20, 2, 0, 0.76},
      {"14.5°, m 2: the rack's", kPressure14_5, 2, 0, 0.76},
      {"25°, m 2: a full-round tip", kPressure25, 2, 0, 0.6357653249957},
      {"25°, m 2 with backlash: a wider full-round tip", kPressure25, 2, 0.1, 0.7142496038516},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ToothForm tooth{kIsoRack, c.pressure_angle, 0, c.backlash};
    const double r = cutter_tip_radius(tooth, c.module);
    EXPECT_NEAR(r, c.expected, 1e-12);
  }
}

TEST(Rack, FewestTeethWithoutUndercutAtEachAngle) {
  const struct {
    double pressure_angle;
    int expected;
  } cases[] = {{kPressure20, 17}, {kPressure14_5, 32}, {kPressure25, 11}};
  for (const auto& c : cases) {
    const double s = std::sin(c.pressure_angle);
    EXPECT_EQ(min_teeth_without_undercut(c.pressure_angle), c.expected) << 2 / (s * s);
    EXPECT_EQ(c.expected, std::lround(2 / (s * s)));
  }
}

}  // namespace
}  // namespace ruota::workshop
