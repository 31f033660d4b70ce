// The tooth a rack cuts: published worked examples with shift, the table's rack giving the
// table's tip and root, the undercut rule against the generated root's rolling cutter, and the
// wheel a count and a module name.
#include "workshop/tooth_sizes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "results/mate_table.h"
#include "workshop/generated_root.h"
#include "workshop/wheel.h"

namespace ruota::workshop {
namespace {

ToothForm iso(double shift, double pressure_angle = kPressure20) {
  return {kIsoRack, pressure_angle, shift, 0};
}

TEST(ToothSizes, RepeatPublishedExamplesWithShift) {
  const struct {
    const char* source;
    double got, expected, within;
  } figures[] = {
      // SDP/SI, "Elements of metric gear technology" §10: m 10, z 12, x +0.3.
      {"SDP/SI's thickness", pitch_thickness(iso(0.3), 10), 17.8918, 5e-5},
      // machinecalcs.com, m 2, z 12, x 0.3: the thickness and the tip land.
      {"machinecalcs' thickness", pitch_thickness(iso(0.3), 2), 3.578, 5e-4},
      {"machinecalcs' tip land", tooth_sizes(iso(0.3), 2, 12).tip_thickness, 0.871, 5e-4},
      // bolsover.com's worked pair, m 3 at 20°: z 12, x 0.6 and z 24, x 0.36.
      {"bolsover's root, z 12", root_diameter(iso(0.6), 3, 12), 32.100, 5e-4},
      {"bolsover's root, z 24", root_diameter(iso(0.36), 3, 24), 66.660, 5e-4},
      {"bolsover's base diameter", tooth_sizes(iso(0.6), 3, 12).base_diameter, 33.8289, 5e-5},
      // ISO's tip m (z + 2 + 2x) with no shortening.
      {"the tip, m 2, z 12, x 0.3", tip_diameter(iso(0.3), 2, 12), 29.2, 1e-12},
  };
  for (const auto& f : figures) EXPECT_NEAR(f.got, f.expected, f.within) << f.source;
}

// Unshifted, the table's rack cuts the table's wheel: its DE and DI to the float's rounding (the
// table rounds each of its steps to a float: within two units of the float's last place).
TEST(ToothSizes, TheTablesRackGivesTheTablesTipAndRoot) {
  const ToothForm table{kTableRack};
  const auto within = [](double got, float stored) {
    return std::fabs(got - stored) <= 2 * (std::nextafter(stored, INFINITY) - stored);
  };
  for (const float module : {0.05f, 0.3f, 1.0f, 2.5f, 7.0f, 25.0f})
    for (const int teeth : {5, 12, 20, 57, 300}) {
      SCOPED_TRACE(::testing::Message() << "m " << module << " z " << teeth);
      const RUOTA r = mate_table_wheel(module, teeth, false);
      EXPECT_TRUE(within(tip_diameter(table, module, teeth), r.DE)) << r.DE;
      EXPECT_TRUE(within(root_diameter(table, module, teeth), r.DI)) << r.DI;
    }
}

// The least shift without undercut, 1 - z sin^2 a / 2 for ISO's rack at 20° (its straight flank
// ends 1.0 m deep), agrees with the generated root's rolling cutter on either side of it; so
// does the form circle where the cutter leaves the involute.
TEST(ToothSizes, UndercutAgreesWithTheGeneratedRoot) {
  const struct {
    const char* name;
    BasicRack rack;
    double pressure_angle;
    int teeth;
    double backlash;
  } cases[] = {
      {"ISO, 20°, 8 teeth", kIsoRack, kPressure20, 8, 0},
      {"ISO, 20°, 12 teeth", kIsoRack, kPressure20, 12, 0},
      {"ISO, 20°, 17 teeth", kIsoRack, kPressure20, 17, 0},
      {"ISO, 14.5°, 25 teeth", kIsoRack, kPressure14_5, 25, 0},
      {"ISO, 25°, a full-round tip, 9 teeth", kIsoRack, kPressure25, 9, 0},
      {"ISO, 25°, backlash, 9 teeth", kIsoRack, kPressure25, 9, 0.2},
      {"the table's, 20°, 15 teeth", kTableRack, kPressure20, 15, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ToothForm at_zero{c.rack, c.pressure_angle, 0, c.backlash};
    const double least = least_shift_without_undercut(at_zero, 2, c.teeth);
    for (const double off : {-0.3, -0.01, 0.01, 0.3}) {
      ToothForm tooth = at_zero;
      tooth.shift = least + off;
      const GeneratedRoot g = generated_root(tooth, 2, c.teeth);
      EXPECT_EQ(undercut(tooth, 2, c.teeth), off < 0) << off;
      EXPECT_EQ(g.undercut, off < 0) << off;
      EXPECT_NEAR(form_diameter(tooth, 2, c.teeth), 2 * g.flank_r, 1e-12 * c.teeth) << off;
    }
  }
  // Deep undercut, where the fillet cuts far up the flank.
  for (const int teeth : {5, 9, 30})
    for (const double angle : {kPressure14_5, kPressure20, kPressure25}) {
      const ToothForm deep = iso(-1, angle);
      EXPECT_NEAR(form_diameter(deep, 1, teeth), 2 * generated_root(deep, 1, teeth).flank_r,
                  1e-12 * teeth)
          << teeth << " teeth at " << angle;
    }
  const double s = std::sin(kPressure20);
  EXPECT_NEAR(least_shift_without_undercut(iso(0), 1, 12), 1 - 12 * s * s / 2, 1e-4);
  EXPECT_NEAR(least_shift_without_undercut(iso(0), 1, 12), 0.298, 5e-4);
}

TEST(ToothSizes, FewestTeethWithoutUndercut) {
  const struct {
    const char* name;
    ToothForm tooth;
    int expected;
  } cases[] = {
      {"ISO at 20°: 17.1, so 17 are undercut by 0.006 m", iso(0), 18},
      {"the table's rack at 20°: 15.7", {kTableRack}, 16},
      {"ISO at 14.5°: 30.8", iso(0, kPressure14_5), 31},
      {"ISO at 25°, a full-round tip", iso(0, kPressure25), 12},
      {"ISO at 20°, x +0.3: 12 teeth", iso(0.3), 12},
      {"ISO at 20°, x -0.5", iso(-0.5), 26},
      {"ISO at 20°, x +1: every count", iso(1), 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int z = fewest_teeth_without_undercut(c.tooth, 2);
    EXPECT_EQ(z, c.expected);
    EXPECT_FALSE(undercut(c.tooth, 2, z));
    if (z > 5) {
      EXPECT_TRUE(undercut(c.tooth, 2, z - 1));
    }
  }
}

TEST(ToothSizes, APointedTipBelowAQuarterModule) {
  // 12 teeth shifted +0.3 keep 0.871 mm of tip; +0.8 leaves less than 0.5 mm (0.25 m).
  EXPECT_FALSE(tooth_sizes(iso(0.3), 2, 12).pointed_tip);
  const ToothSizes far = tooth_sizes(iso(0.8), 2, 12);
  EXPECT_LT(far.tip_thickness, 0.5);
  EXPECT_TRUE(far.pointed_tip);
  // Far enough the flanks cross below the tip: a land below 0.
  EXPECT_LT(tooth_sizes(iso(2), 2, 5).tip_thickness, 0);
  // The backlash thins the tooth on the pitch circle and at the tip alike.
  ToothForm thin = iso(0);
  thin.backlash = 0.1;
  EXPECT_NEAR(pitch_thickness(thin, 2), kPi - 0.1, 1e-12);
  EXPECT_LT(tooth_sizes(thin, 2, 20).tip_thickness, tooth_sizes(iso(0), 2, 20).tip_thickness);
}

TEST(ToothSizes, TheRingTurnsTheDepthsRound) {
  EXPECT_EQ(ring_tip_diameter(iso(0), 2, 60), 116);
  EXPECT_EQ(ring_root_diameter(iso(0), 2, 60), 125);
  EXPECT_NEAR(ring_tip_diameter(iso(0.2), 2, 60), 116.8, 1e-12);
  EXPECT_NEAR(ring_root_diameter(iso(0.2), 2, 60), 125.8, 1e-12);
}

TEST(WheelCut, NamesTheWheelOfACountAndAModuleOrRefuses) {
  const Wheel w = wheel_cut(12, 2, iso(0.3)).value();
  EXPECT_EQ(w.teeth, 12);
  EXPECT_EQ(w.pitch, 2 * kPi);
  EXPECT_EQ(w.pitch_diameter, 24);
  EXPECT_NEAR(w.outside_diameter, 29.2, 1e-12);
  EXPECT_NEAR(w.root_diameter, 20.2, 1e-12);
  ToothForm bad_backlash = iso(0);
  bad_backlash.backlash = -0.1;
  const struct {
    int teeth;
    double module;
    ToothForm tooth;
    const char* says;
  } refused[] = {
      {4, 2, iso(0), "the number of teeth must be a whole number from 5 to 10000"},
      {10001, 2, iso(0), "the number of teeth must be a whole number from 5 to 10000"},
      {20, 0.0099, iso(0), "the module is below 0.01 mm"},
      {20, NAN, iso(0), "the module is below 0.01 mm"},
      {20, 1000.5, iso(0), "the module is above 1000 mm"},
      {20, 2, iso(2.01), "the profile shift must be a number from -1 to 2"},
      {20, 2, iso(-1.01), "the profile shift must be a number from -1 to 2"},
      {20, 2, iso(NAN), "the profile shift must be a number from -1 to 2"},
      {20, 2, bad_backlash, "the backlash is not a finite number of mm from 0"},
      {5,
       2,
       {kTableRack, kPressure14_5, -1, 0},
       "the shift leaves the tip inside the base circle: the teeth have no involute"},
  };
  for (const auto& c : refused) {
    const OrReason<Wheel> got = wheel_cut(c.teeth, c.module, c.tooth);
    ASSERT_FALSE(got) << c.says;
    EXPECT_EQ(got.reason(), (Reason{Refusal::out_of_range, c.says}));
  }
  EXPECT_TRUE(wheel_cut(5, 0.01, iso(-1)));
  EXPECT_TRUE(wheel_cut(10000, 1000, iso(2)));
}

}  // namespace
}  // namespace ruota::workshop
