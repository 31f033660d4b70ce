// Check and mate on the table's wheel: what the request may ask, the warnings, and that HELP2
// lists the very modules identify() ranks against.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "help/results_help_text.h"
#include "results/mate_table.h"
#include "table_wheel.h"
#include "workshop/allowance.h"
#include "workshop/check.h"
#include "workshop/mate.h"
#include "workshop/measures.h"
#include "workshop/module_series.h"
#include "workshop/tooth_sizes.h"

namespace ruota::workshop {
namespace {

Wheel cut(int teeth, double module, const ToothForm& tooth = {}) {
  return wheel_cut(teeth, module, tooth).value();
}

ToothForm iso(double shift) {
  ToothForm t;
  t.shift = shift;
  return t;
}

// SDP/SI §10's shifted wheel (m 10, z 12, x +0.3) through the check: its thickness and chordal
// figures, and the span 2 x m sin a longer than the unshifted wheel's over as many teeth.
TEST(Check, OfAShiftedWheel) {
  const Check c = check_wheel(cut(12, 10, iso(0.3)), iso(0.3), {}).value();
  EXPECT_NEAR(c.sizes.pitch_thickness, 17.8918, 5e-5);
  EXPECT_NEAR(c.chordal_thickness, 17.8256, 5e-5);
  EXPECT_NEAR(c.chordal_height, 13.6657, 5e-5);
  EXPECT_NEAR(c.span - span_length(10, 12, c.span_teeth, kPressure20),
              2 * 0.3 * 10 * std::sin(kPressure20), 1e-12);
  EXPECT_TRUE(c.warnings.empty());
  EXPECT_EQ(c.tooth.shift, 0.3);
}

// Up to 8 teeth the usual k = 1 may touch the teeth below the form circle: the span is over the
// fewest teeth that touch them between the form and the tip circles, where any do (a pinion
// shifted far in has none: its span says it is off the flanks).
TEST(Check, TheSpanOfFewTeethTouchesTheFlanks) {
  for (int z = 5; z <= kFewTeethForTheSpan; ++z)
    for (const double angle : {kPressure20, kPressure14_5, kPressure25})
      for (const double shift : {-0.5, 0.0, 0.3, 1.5}) {
        SCOPED_TRACE(::testing::Message() << z << " teeth, x " << shift << ", " << angle);
        ToothForm tooth = iso(shift);
        tooth.pressure_angle = angle;
        const Check c = check_wheel(cut(z, 2, tooth), tooth, {}).value();
        int fewest = 0;
        for (int k = z - 1; k >= 1; --k) {
          const double at =
              span_contact_diameter(c.base_diameter, span_length(2, z, k, angle, shift));
          if (at > c.sizes.form_diameter && at < c.sizes.tip_diameter) fewest = k;
        }
        if (fewest > 0) {
          EXPECT_EQ(c.span_teeth, fewest);
          EXPECT_TRUE(c.span_on_flanks);
        } else {
          EXPECT_FALSE(c.span_on_flanks);
        }
      }
  // 5 teeth at 14.5° are undercut up to 10.3 mm: over 1 tooth the calliper touches at 9.4 mm.
  ToothForm at14_5;
  at14_5.pressure_angle = kPressure14_5;
  EXPECT_EQ(check_wheel(cut(5, 2, at14_5), at14_5, {})->span_teeth, 2);
  // Asked, a span is taken as it is, on the flanks or not.
  const Check asked = check_wheel(cut(5, 2, at14_5), at14_5, {1, std::nullopt}).value();
  EXPECT_EQ(asked.span_teeth, 1);
  EXPECT_FALSE(asked.span_on_flanks);
}

// Pins whose outer edge does not clear the tips are warned of, with the pin that touches near
// the pitch circle (KHK's ideal pin: on it, 3.4489 mm for m 2, z 20); left to the check, a pin
// that serves: the usual 1.728 m, else that one.
TEST(Check, PinsBelowTheTipsAreWarnedOfAndAnotherOffered) {
  const Wheel w = cut(20, 2);
  const Check small = check_wheel(w, {}, {std::nullopt, 2.5}).value();
  EXPECT_LT(small.pins_outer_diameter, 44);
  EXPECT_EQ(small.warnings, std::vector<CheckWarning>{CheckWarning::pins_below_tips});
  EXPECT_NEAR(small.pitch_circle_pin, 3.4489, 5e-5);
  const Check usual = check_wheel(w, {}, {}).value();
  EXPECT_EQ(usual.pin_diameter, 1.728 * 2);
  EXPECT_TRUE(usual.warnings.empty());
  // Shifted in far, 30 teeth: the usual pin touches below the base circle; the offered one
  // stands clear of the tips.
  const Check in = check_wheel(cut(30, 2, iso(-1)), iso(-1), {}).value();
  EXPECT_EQ(in.pin_diameter, in.pitch_circle_pin);
  EXPECT_GT(in.pins_outer_diameter, in.sizes.tip_diameter);
  EXPECT_FALSE(check_wheel(cut(30, 2, iso(-1)), iso(-1), {std::nullopt, 1.728 * 2}));
  // Five teeth shifted in by a module have their tips on the pitch circle: no pin serves them,
  // and the refusal says so, not that a pin nobody asked for is too large.
  const OrReason<Check> none = check_wheel(cut(5, 2, iso(-1)), iso(-1), {});
  ASSERT_FALSE(none);
  EXPECT_EQ(none.reason().code, Refusal::out_of_range);
  EXPECT_TRUE(none.reason().text.starts_with("no pin serves this tooth")) << none.reason().text;
}

// A bore that leaves under 2 m of rim below the root: ISO's m 2, z 20 has its root at 35 mm,
// so a bore up to 27 mm leaves the 4 mm.
TEST(Check, ABoreThatLeavesAThinRimIsWarnedOf) {
  const Wheel w = cut(20, 2);
  const struct {
    double bore;
    bool thin;
  } cases[] = {{0, false}, {10, false}, {27, false}, {27.01, true}, {34.9, true}};
  for (const auto& c : cases) {
    const Check got = check_wheel(w, {}, {std::nullopt, std::nullopt, c.bore}).value();
    EXPECT_EQ(got.warnings == std::vector<CheckWarning>{CheckWarning::thin_rim}, c.thin) << c.bore;
    EXPECT_EQ(got.bore, c.bore);
  }
}

TEST(Check, WarnsOfUndercutAndAPointedTip) {
  const struct {
    int teeth;
    double shift;
    std::vector<CheckWarning> expected;
  } cases[] = {
      {12, 0, {CheckWarning::undercut}},
      {12, 0.3, {}},  // machinecalcs.com's pinion: a tip land of 0.871 mm, 0.44 m
      {12, 0.8, {CheckWarning::pointed_tip}},
      {8, 0.6, {CheckWarning::pointed_tip}},
      {7, 0.4, {CheckWarning::undercut, CheckWarning::pointed_tip}},  // x below 0.591
      {40, -0.5, {}},
  };
  for (const auto& c : cases) {
    const Check got = check_wheel(cut(c.teeth, 2, iso(c.shift)), iso(c.shift), {}).value();
    EXPECT_EQ(got.warnings, c.expected) << c.teeth << " teeth, x " << c.shift;
    EXPECT_EQ(got.undercut, got.sizes.undercut);
  }
}

TEST(Check, UsesTheUsualSpanAndPinUnlessAsked) {
  const Wheel w = table_wheel(20, 2);
  const Check usual = check_wheel(w, kTableTooth, {}).value();
  EXPECT_EQ(usual.span_teeth, 3);
  EXPECT_EQ(usual.pin_diameter, 1.728 * 2);
  EXPECT_TRUE(usual.span_on_flanks);
  EXPECT_FALSE(usual.undercut);
  const Check asked = check_wheel(w, kTableTooth, {5, 3.5}).value();
  EXPECT_EQ(asked.span_teeth, 5);
  EXPECT_NEAR(asked.over_pins, 44.929, 5e-4);  // tandwiel.info's example, as in measures_test
  // The table's rack undercuts 15 teeth, not 16 (its straight flank ends 0.92 m deep).
  EXPECT_TRUE(check_wheel(table_wheel(15, 2), kTableTooth, {})->undercut);
  EXPECT_FALSE(check_wheel(table_wheel(16, 2), kTableTooth, {})->undercut);
  // Over 15 of 20 teeth the faces meet the wheel beyond its tips.
  EXPECT_FALSE(check_wheel(w, kTableTooth, {15, std::nullopt})->span_on_flanks);
}

// check.h's worked example, as the README shows it.
TEST(Check, RepeatsTheWorkedExample) {
  const Check c = check_wheel(table_wheel(20, 2), kTableTooth, {std::nullopt, 3.5}).value();
  const struct {
    const char* name;
    double got, expected;
  } figures[] = {
      {"base diameter", c.base_diameter, 37.588},
      {"span over 3 teeth", c.span, 15.321},
      {"where the span touches", c.span_contact_diameter, 40.590},
      {"over the pins", c.over_pins, 44.929},
      {"where the pins touch", c.pin_contact_diameter, 40.083},
      {"chordal thickness", c.chordal_thickness, 3.138},
      {"chordal height", c.chordal_height, 1.762},
  };
  for (const auto& f : figures) EXPECT_NEAR(f.got, f.expected, 5e-4) << f.name;
  EXPECT_EQ(c.span_teeth, 3);
  EXPECT_EQ(c.min_teeth, 16);
  EXPECT_FALSE(c.undercut);
}

// At 14.5° the same wheel has a smaller base circle, a shorter usual span and undercut below 29.
TEST(Check, TakesThePressureAngleOfTheTooth) {
  ToothForm tooth = kTableTooth;
  tooth.pressure_angle = kPressure14_5;
  const Check c = check_wheel(table_wheel(20, 2), tooth, {}).value();
  const double cos_a = std::cos(14.5 * kPi / 180);
  EXPECT_NEAR(c.base_diameter, 40 * cos_a, 1e-12);
  EXPECT_NEAR(c.base_pitch, 2 * kPi * cos_a, 1e-12);
  EXPECT_EQ(c.span_teeth, 2);  // 20 x 14.5 / 180 + 0.5 = 2.1
  EXPECT_EQ(c.span, span_length(2, 20, 2, kPressure14_5));
  EXPECT_EQ(c.min_teeth, 29);
  EXPECT_TRUE(c.undercut);
}

TEST(Check, RefusesWhatDoesNotFitTheWheel) {
  const Wheel w = table_wheel(20, 2);
  ToothForm backlashed = kTableTooth;
  backlashed.backlash = 0.05;
  const struct {
    CheckRequest request;
    const char* reason_has;
    Refusal code = Refusal::out_of_range;
    ToothForm tooth = kTableTooth;
  } cases[] = {
      {{0, std::nullopt}, "span"},
      {{20, std::nullopt}, "span"},
      {{std::nullopt, 8.0}, "too large"},
      // Too large before too small, however far the contact point is lost in the rounding.
      {{std::nullopt, 1e10}, "too large"},
      {{std::nullopt, 1e12}, "too large"},
      {{std::nullopt, 1e300}, "too large"},
      {{std::nullopt, 0.5}, "too small"},
      {{std::nullopt, 1e-300}, "too small"},
      {{std::nullopt, 0.0}, "pin diameter"},
      {{std::nullopt, std::nan("")}, "pin diameter"},
      {{}, "the check is of the tooth as cut, without backlash", Refusal::bad_request, backlashed},
      {{std::nullopt, std::nullopt, -1}, "the bore is not a finite number of mm from 0"},
      {{std::nullopt, std::nullopt, INFINITY}, "the bore is not a finite number of mm from 0"},
  };
  for (const auto& c : cases) {
    const OrReason<Check> got = check_wheel(w, c.tooth, c.request);
    ASSERT_FALSE(got) << c.reason_has;
    EXPECT_NE(got.reason().text.find(c.reason_has), std::string::npos) << got.reason().text;
    EXPECT_EQ(got.reason().code, c.code) << got.reason().text;
  }
}

// A span or a measurement over pins read on a wheel cut with another shift gives that shift
// back, and the thickness it adds, for even and odd counts and every angle.
TEST(Check, ReadsTheShiftBackFromASpanAndFromPins) {
  for (const PressureAngle* angle : {&kAngle20, &kAngle14_5, &kAngle25})
    for (int z : {12, 25, 60})
      for (double cut_with : {-0.3, 0.0, 0.55}) {
        SCOPED_TRACE(std::to_string(z) + " teeth, " + std::to_string(angle->degrees) + "°, x " +
                     std::to_string(cut_with));
        ToothForm nominal = iso(0.1), made = iso(cut_with);
        nominal.pressure_angle = made.pressure_angle = angle->radians;
        const double m = 2.5;
        const Check c0 = check_wheel(cut(z, m, nominal), nominal, {}).value();
        CheckRequest read;
        read.span_teeth = c0.span_teeth;
        read.pin_diameter = c0.pin_diameter;
        read.measured_span = span_length(m, z, c0.span_teeth, angle->radians, cut_with);
        read.measured_pins =
            over_pins(m, z, pitch_thickness(made, m), c0.pin_diameter, angle->radians).over;
        const Check c = check_wheel(cut(z, m, nominal), nominal, read).value();
        const double thicker = pitch_thickness(made, m) - pitch_thickness(nominal, m);
        EXPECT_NEAR(c.span_implied->shift, cut_with, 1e-12);
        EXPECT_NEAR(c.span_implied->thickness_deviation, thicker, 1e-12);
        EXPECT_NEAR(c.pins_implied->shift, cut_with, 1e-9);
        EXPECT_NEAR(c.pins_implied->thickness_deviation, thicker, 1e-9);
        EXPECT_FALSE(c.span_limits) << "no allowance, no limits";
      }
  // check.h's worked example.
  CheckRequest read;
  read.measured_span = 15.5;
  const Check c = check_wheel(cut(20, 2), iso(0), read).value();
  EXPECT_NEAR(c.span_implied->shift, 0.1309, 5e-5);
  EXPECT_NEAR(c.span_implied->thickness_deviation, 0.1906, 5e-5);
}

// The limits of an allowance are the measurements of the tooth thinner by it: the span's by
// A cos a (allowance.h's example), the pins' and the chordal thickness's of s + A; a span or
// pins read that no tooth gives, and an allowance upside down or taking the tooth away, are
// refused.
TEST(Check, GivesTheLimitsOfAnAllowanceAndRefusesBadReadings) {
  CheckRequest asked;
  asked.allowance = Allowance{-0.05, -0.12};
  const Check c = check_wheel(cut(20, 2), iso(0), asked).value();
  EXPECT_NEAR(c.span_limits->upper, 15.274, 5e-4);
  EXPECT_NEAR(c.span_limits->lower, 15.208, 5e-4);
  for (const auto& [allowance, limit] :
       {std::pair{-0.05, c.pins_limits->upper}, std::pair{-0.12, c.pins_limits->lower}})
    EXPECT_NEAR(limit, over_pins(2, 20, kPi + allowance, c.pin_diameter, kPressure20).over, 1e-12);
  EXPECT_NEAR(c.chordal_limits->lower, chordal(2, 20, kPi - 0.12, 2).thickness, 1e-12);
  EXPECT_LT(c.pins_limits->lower, c.pins_limits->upper);

  const auto refusal = [](CheckRequest r) {
    const OrReason<Check> got = check_wheel(cut(20, 2), iso(0), r);
    return got ? std::string("answered") : got.reason().text;
  };
  CheckRequest upside_down;
  upside_down.allowance = Allowance{-0.12, -0.05};
  EXPECT_EQ(refusal(upside_down),
            "the allowances must be two finite numbers of mm, the upper not below the lower");
  CheckRequest whole_tooth;
  whole_tooth.allowance = Allowance{0, -4};
  EXPECT_EQ(refusal(whole_tooth), "the lower allowance takes the whole tooth away");
  CheckRequest negative_span;
  negative_span.measured_span = -15;
  EXPECT_EQ(refusal(negative_span).find("the span read must be a positive number"), 0u);
  CheckRequest pins_inside;
  pins_inside.pin_diameter = 3.5;
  pins_inside.measured_pins = 30;
  EXPECT_EQ(refusal(pins_inside),
            "the measurement over pins read is too small for these pins on this wheel");
}

TEST(Mate, ExternalAndInternalPairs) {
  const Wheel w = cut(20, 2);
  const Mate outside = mate_wheel(w, {}, 40, false).value();
  EXPECT_EQ(outside.ratio, 2);
  EXPECT_EQ(outside.centre_distance, 60);
  EXPECT_EQ(outside.wheel.outside_diameter, 84);  // ISO's rack: m (z + 2)
  EXPECT_EQ(outside.wheel.root_diameter, 75);     // m (z - 2.5)
  const float rpm = table_revolutions(mate_table_wheel(2, 20, false))[0].wheel_rpm;
  EXPECT_EQ(mate_rpm(20, 40, rpm), rpm / 2.0);
  EXPECT_TRUE(outside.warnings.empty());
  const Mate ring = mate_wheel(w, {}, 60, true).value();
  EXPECT_EQ(ring.centre_distance, 40);
  EXPECT_EQ(ring.wheel.outside_diameter, 116);           // 120 - 2 m, inside the pitch circle
  EXPECT_EQ(ring.wheel.root_diameter, 125);              // 120 + 2.5 m
  EXPECT_GT(ring.contact_ratio, outside.contact_ratio);  // a ring wraps the pinion
  // A standard ring's tip reaches just past the pinion's base circle (SDP/SI (5-3): z1/z2 =
  // 0.333 under 1 - tan aa2 / tan aw = 0.337).
  EXPECT_EQ(ring.warnings, std::vector<MateWarning>{MateWarning::involute_interference});
}

// With the table's rack the mate's tip and root are the table's own DE and DI to the float's
// rounding, for the mate outside and the ring alike.
TEST(Mate, TheTablesRackGivesTheTablesMate) {
  const ToothForm table{kTableRack};
  for (const float module : {0.3f, 2.0f, 2.5f, 7.0f})
    for (const int teeth : {21, 40, 97}) {
      SCOPED_TRACE(::testing::Message() << "m " << module << " z " << teeth);
      const Wheel w = cut(20, module, table);
      for (const bool ring : {false, true}) {
        const RUOTA expected = mate_table_wheel(module, teeth, ring);
        const Mate m = mate_wheel(w, table, teeth, ring).value();
        // Within the float's last place: the table rounds each of its steps to a float.
        for (const auto& [got, stored] : {std::pair{m.wheel.outside_diameter, expected.DE},
                                          std::pair{m.wheel.root_diameter, expected.DI},
                                          std::pair{m.wheel.pitch_diameter, expected.DP}})
          EXPECT_LE(std::fabs(got - stored), std::nextafter(stored, INFINITY) - stored)
              << got << " " << stored << (ring ? " ring" : "");
      }
    }
}

TEST(Mate, WarnsAndRefuses) {
  const Wheel w = cut(12, 2);
  const Mate m = mate_wheel(w, {}, 13, false).value();
  EXPECT_EQ(m.warnings,
            (std::vector<MateWarning>{MateWarning::undercut_wheel, MateWarning::undercut_mate,
                                      MateWarning::involute_interference}));
  // 17 teeth of ISO's rack are undercut by 0.006 m, 18 are not.
  EXPECT_EQ(mate_wheel(cut(18, 2), {}, 17, false)->warnings,
            std::vector<MateWarning>{MateWarning::undercut_mate});
  EXPECT_TRUE(mate_wheel(cut(18, 2), {}, 18, false)->warnings.empty());
  const Mate close = mate_wheel(w, {}, 18, true).value();
  EXPECT_NE(
      std::find(close.warnings.begin(), close.warnings.end(), MateWarning::internal_too_close),
      close.warnings.end());
  EXPECT_TRUE(mate_wheel(w, {}, 13, true));
  const struct {
    const char* name;
    ToothForm tooth;
    int teeth;
    bool internal;
    Refusal code;
    const char* says;
  } refused[] = {
      {"a ring of as many teeth",
       {},
       12,
       true,
       Refusal::bad_request,
       "a ring must have more teeth than the wheel inside it (12)"},
      {"four teeth",
       {},
       4,
       false,
       Refusal::out_of_range,
       "the mate's number of teeth must be a whole number from 5 to 10000"},
      {"a ring of 10001 teeth",
       {},
       10001,
       true,
       Refusal::out_of_range,
       "the mate's number of teeth must be a whole number from 5 to 10000"},
      {"the most teeth an int holds",
       {},
       2147483647,
       false,
       Refusal::out_of_range,
       "the mate's number of teeth must be a whole number from 5 to 10000"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.name);
    const OrReason<Mate> got = mate_wheel(w, c.tooth, c.teeth, c.internal);
    ASSERT_FALSE(got);
    EXPECT_EQ(got.reason(), (Reason{c.code, c.says}));
  }
}

// mate.h's worked example, machinecalcs.com's 20/40 at m 2 with standard tips (1.64), and the
// table's tooth's 1.42; at 14.5° the same pair has another contact ratio and its 20 teeth are
// undercut, the mate's 40 not.
TEST(Mate, RepeatsTheWorkedExampleAndTakesThePressureAngleOfTheTooth) {
  const Mate at20 = mate_wheel(cut(20, 2), {}, 40, false).value();
  EXPECT_NEAR(at20.contact_ratio, 1.64, 5e-3);
  EXPECT_NEAR(at20.contact_ratio, 1.6351860, 5e-7);
  const ToothForm table{kTableRack};
  const Mate of_table = mate_wheel(cut(20, 2, table), table, 40, false).value();
  EXPECT_NEAR(of_table.contact_ratio, 1.41997, 5e-6);
  ToothForm tooth;
  tooth.pressure_angle = kPressure14_5;
  const Wheel w = cut(20, 2, tooth);
  const Mate at14_5 = mate_wheel(w, tooth, 40, false).value();
  EXPECT_EQ(at14_5.contact_ratio, contact_ratio(2, 20, 44, 40, 84, false, kPressure14_5));
  EXPECT_GT(at14_5.contact_ratio, at20.contact_ratio);
  EXPECT_EQ(at14_5.warnings, (std::vector<MateWarning>{MateWarning::undercut_wheel,
                                                       MateWarning::involute_interference}));
  EXPECT_EQ(mate_rpm(20, 40, 1000), 500);
}

TEST(ModuleSeries, IsTheOneHelp2Lists) {
  // Rows 31 to 37 of HELP2, "0.1 - 0.15 ... quelli fini ; 1 - ...": the modules in order, each
  // series closed by its name.
  std::string text;
  for (const HelpRow& row : kResultsHelpRows)
    if (row.row >= 31 && row.row <= 37) text += std::string(row.text) + ' ';
  std::vector<std::pair<double, Series>> listed;
  Series series = Series::fine;
  std::size_t i = 0;
  std::vector<double> pending;
  while (i < text.size()) {
    if (std::isdigit(static_cast<unsigned char>(text[i]))) {
      std::size_t used = 0;
      pending.push_back(std::stod(text.substr(i), &used));
      i += used;
      continue;
    }
    const auto close = [&](std::string_view name, Series s, Series next) {
      if (text.compare(i, name.size(), name) != 0) return false;
      for (double m : pending) listed.push_back({m, s});
      pending.clear();
      series = next;
      i += name.size();
      return true;
    };
    if (close("quelli fini", Series::fine, Series::preferred) ||
        close("quelli preferenziali", Series::preferred, Series::non_preferred) ||
        close("quelli non preferenziali", Series::non_preferred, Series::non_preferred))
      continue;
    ++i;
  }
  ASSERT_EQ(listed.size(), kUniModules.size());
  for (std::size_t k = 0; k < listed.size(); ++k) {
    EXPECT_EQ(listed[k].first, kUniModules[k].module) << k;
    EXPECT_EQ(listed[k].second, kUniModules[k].series) << k;
  }
}

}  // namespace
}  // namespace ruota::workshop
