// Check and mate on the table's wheel: what the request may ask, the warnings, and that HELP2
// lists the very modules identify() ranks against.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "help/results_help_text.h"
#include "results/mate_table.h"
#include "table_wheel.h"
#include "workshop/check.h"
#include "workshop/mate.h"
#include "workshop/module_series.h"

namespace ruota::workshop {
namespace {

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
  EXPECT_TRUE(check_wheel(table_wheel(16, 2), kTableTooth, {})->undercut);
  // Over 15 of 20 teeth the faces meet the wheel beyond its tips.
  EXPECT_FALSE(check_wheel(w, kTableTooth, {15, std::nullopt})->span_on_flanks);
}

TEST(Check, RefusesWhatDoesNotFitTheWheel) {
  const Wheel w = table_wheel(20, 2);
  const struct {
    CheckRequest request;
    const char* reason_has;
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
  };
  for (const auto& c : cases) {
    const OrReason<Check> got = check_wheel(w, kTableTooth, c.request);
    ASSERT_FALSE(got);
    EXPECT_NE(got.reason().text.find(c.reason_has), std::string::npos) << got.reason().text;
  }
}

TEST(Mate, ExternalAndInternalPairs) {
  const RUOTA table = mate_table_wheel(2, 20, false);
  const Wheel w = wheel_of(table).value();
  const Mate outside = mate_wheel(w, kTableTooth, mate_table_wheel(2, 40, false), false).value();
  EXPECT_EQ(outside.ratio, 2);
  EXPECT_EQ(outside.centre_distance, 60);
  EXPECT_EQ(outside.wheel.DE, 83.4f);
  const float rpm = table_revolutions(table)[0].wheel_rpm;
  EXPECT_EQ(mate_rpm(20, 40, rpm), rpm / 2.0);
  EXPECT_TRUE(outside.warnings.empty());
  const Mate ring = mate_wheel(w, kTableTooth, mate_table_wheel(2, 60, true), true).value();
  EXPECT_EQ(ring.centre_distance, 40);
  EXPECT_EQ(ring.wheel.DE, 116.6f);  // (60 - 2) 2 + 0.6, inside the pitch circle
  EXPECT_EQ(ring.wheel.DI, 124.68f);
  EXPECT_GT(ring.contact_ratio, outside.contact_ratio);  // a ring wraps the pinion
  EXPECT_TRUE(ring.warnings.empty());
}

TEST(Mate, WarnsAndRefuses) {
  const RUOTA small = mate_table_wheel(2, 12, false);
  const Wheel w = wheel_of(small).value();
  const Mate m = mate_wheel(w, kTableTooth, mate_table_wheel(2, 13, false), false).value();
  EXPECT_EQ(m.warnings,
            (std::vector<MateWarning>{MateWarning::undercut_wheel, MateWarning::undercut_mate}));
  const Mate close = mate_wheel(w, kTableTooth, mate_table_wheel(2, 18, true), true).value();
  EXPECT_NE(
      std::find(close.warnings.begin(), close.warnings.end(), MateWarning::internal_too_close),
      close.warnings.end());
  EXPECT_FALSE(mate_wheel(w, kTableTooth, mate_table_wheel(2, 12, true), true));
  EXPECT_FALSE(mate_wheel(w, kTableTooth, mate_table_wheel(2, 4, false), false));
  EXPECT_TRUE(mate_wheel(w, kTableTooth, mate_table_wheel(2, 13, true), true));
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
