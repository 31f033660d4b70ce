// The workshop's command lines: what each option reads, and the one-line errors.
#include <gtest/gtest.h>

#include "script/script_options.h"
#include "script/workshop_request.h"
#include "workshop/rack.h"

namespace ruota {
namespace {

using Kind = WorkshopRequest::Kind;

TEST(WorkshopOptions, ReadsEachRequest) {
  WorkshopRequest identify;
  identify.teeth = 21;
  identify.outside = 45.83;
  identify.odd = true;
  identify.span_teeth = 3;
  identify.span_length = 15.3;
  identify.next_span_length = 21.2;
  WorkshopRequest check;
  check.kind = Kind::check;
  check.span_teeth = 5;
  check.pin_diameter = 3.5;
  WorkshopRequest mate;
  mate.kind = Kind::mate;
  mate.mate_teeth = 60;
  mate.internal = true;
  const struct {
    std::vector<std::string> args;
    WorkshopRequest request;
    std::string keys;
    bool json, batch;
  } cases[] = {
      {{"--identify", "21", "45.83", "--odd", "--span", "3:15.3:21.2"}, identify, "", false, false},
      {{"--json", "--check", "--span", "5", "--pins", "3.5", "412{Enter}20{Enter}"},
       check,
       "412{Enter}20{Enter}",
       true,
       false},
      {{"--check", "--batch", "--pins", "3.5", "--span", "5"}, check, "", false, true},
      {{"--check", "--batch", "--pins=3.5", "--span=5"}, check, "", false, true},
      {{"--mate", "60", "--internal", "--", "--x"}, mate, "--x", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedCommandLine parsed = parse_command_line(c.args);
    ASSERT_EQ(parsed.kind, ParsedCommandLine::Kind::run) << parsed.error;
    ASSERT_TRUE(parsed.options.workshop);
    EXPECT_EQ(*parsed.options.workshop, c.request);
    EXPECT_EQ(parsed.options.keys, c.keys);
    EXPECT_EQ(parsed.options.json, c.json);
    EXPECT_EQ(parsed.options.batch, c.batch);
  }
}

// The wheel named by flags in place of KEYS, and the tooth of either: for the workshop and the
// outline's files alike.
TEST(WorkshopOptions, ReadsTheWheelAndItsTooth) {
  WheelOptions shifted;
  shifted.teeth = 12;
  shifted.module = 2;
  shifted.shift = 0.3;
  shifted.shift_given = true;
  WheelOptions imperial;
  imperial.teeth = 30;
  imperial.diametral_pitch = 10;
  imperial.alpha = &workshop::kAngle14_5;
  imperial.rack = &workshop::kTableRack;
  WheelOptions of_keys;
  of_keys.shift = -0.25;
  of_keys.shift_given = true;
  of_keys.alpha = &workshop::kAngle25;
  const struct {
    std::vector<std::string> args;
    WheelOptions wheel;
    std::string keys;
  } cases[] = {
      {{"--check", "--teeth", "12", "--module", "2", "--shift", "0.3"}, shifted, ""},
      {{"--check", "--teeth=12", "--shift=+0.3", "--module=2e0"}, shifted, ""},
      {{"--mate", "40", "--rack", "table", "--teeth", "30", "--alpha", "14.5", "--diametral-pitch",
        "10"},
       imperial,
       ""},
      {{"--svg", "-", "--teeth", "30", "--diametral-pitch", "10", "--alpha=14.5", "--rack=table"},
       imperial,
       ""},
      {{"--check", "--shift", "-0.25", "--alpha", "25", "412{Enter}20{Enter}"},
       of_keys,
       "412{Enter}20{Enter}"},
      {{"--pdf", "s.pdf", "--alpha", "25", "--shift=-0.25", "412{Enter}20{Enter}"},
       of_keys,
       "412{Enter}20{Enter}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedCommandLine parsed = parse_command_line(c.args);
    ASSERT_EQ(parsed.kind, ParsedCommandLine::Kind::run) << parsed.error;
    EXPECT_EQ(parsed.options.wheel, c.wheel);
    EXPECT_EQ(parsed.options.keys, c.keys);
  }
  EXPECT_EQ(shifted.module_mm(), 2);
  EXPECT_EQ(imperial.module_mm(), 2.54);
  const workshop::ToothForm tooth = imperial.tooth(0.1);
  EXPECT_EQ(tooth.rack.name, workshop::kTableRack.name);
  EXPECT_EQ(tooth.pressure_angle, workshop::kPressure14_5);
  EXPECT_EQ(tooth.backlash, 0.1);
  // By default ISO's rack at 20°, unshifted, for KEYS too.
  const WheelOptions none = parse_command_line({"--check", "x"}).options.wheel;
  EXPECT_FALSE(none.named());
  EXPECT_EQ(none.tooth().rack.name, workshop::kIsoRack.name);
  EXPECT_EQ(none.tooth().pressure_angle, workshop::kPressure20);
  EXPECT_EQ(none.tooth().shift, 0);
}

TEST(WorkshopOptions, RefusesWithOneLine) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--check"},
       "missing KEYS for --check (or --batch, with one key script a line on standard input)"},
      {{"--mate"}, "--mate needs Z2, the mate's number of teeth"},
      {{"--identify"},
       "--identify needs Z: the teeth, then the outside diameter D, --span or --pins"},
      {{"--identify", "20", "--pins", "3.5"},
       "--pins needs D:M, the pins' diameter and the measurement over them in mm, not \"3.5\""},
      {{"--identify", "20", "--resolution", "fine"},
       "--resolution needs a number of mm, not \"fine\""},
      {{"--check", "--span", "3:x", "k"},
       "--span needs the number of teeth K, or K:W with the span W measured over them in mm, not "
       "\"3:x\""},
      {{"--check", "--allowance", "-0.12:-0.05", "k"},
       "--allowance needs UPPER:LOWER, the tooth-thickness allowances in mm, upper not below lower "
       "(-0.05:-0.12), not \"-0.12:-0.05\""},
      {{"--allowance=-0.05:-0.12", "k"}, "--allowance needs --pdf"},
      {{"--identify", "--batch", "20"},
       "extra argument 20: --batch reads them from standard input"},
      {{"--identify", "--batch", "--span", "3:15.3:21.2"},
       "--span does not go with --batch: each line holds the request"},
      {{"--identify", "20", " 44"}, "the outside diameter must be a number in mm, not \" 44\""},
      {{"--identify", "20", "0x2C"}, "the outside diameter must be a number in mm, not \"0x2C\""},
      {{"--identify", "20", "nan"}, "the outside diameter must be a number in mm, not \"nan\""},
      {{"--identify", "20", "1e999"}, "the outside diameter must be a number in mm, not \"1e999\""},
      {{"--identify", "-3", "44"}, "the number of teeth must be a whole number, not \"-3\""},
      {{"--check", "--mate", "3", "x"}, "--check does not go with --mate"},
      {{"--check", "--colours", "x"}, "--colours does not go with --identify, --check or --mate"},
      {{"--check", "--pins", "-1", "x"},
       "--pins needs a diameter in mm greater than 0, or D:M with the measurement M over them in "
       "mm, "
       "not \"-1\""},
      {{"--check", "--span"}, "--span needs a value"},
      {{"--identify", "20", "44", "--span", "3:15"},
       "--span needs K:WK:WK1, the teeth K and the spans over K and K + 1 in mm, not \"3:15\""},
      {{"--check", "--batch", "x"}, "extra argument x: --batch reads KEYS from standard input"},
      {{"--check", "--teeth", "20", "--module", "2", "x"},
       "extra argument x: --teeth names the wheel in place of KEYS"},
      {{"--check", "--teeth", "20"}, "--teeth needs --module or --diametral-pitch"},
      {{"--check", "--module", "2", "x"}, "--module needs --teeth"},
      {{"--check", "--teeth", "4", "--module", "2"},
       "--teeth needs a whole number from 5 to 10000, not \"4\""},
      {{"--check", "--teeth", "20", "--module", "0.001"},
       "--module needs a number of mm from 0.01 to 1000, not \"0.001\""},
      {{"--check", "--teeth", "20", "--diametral-pitch", "0"},
       "--diametral-pitch needs teeth per inch that give a module (25.4 / P) from 0.01 to 1000 "
       "mm, not \"0\""},
      {{"--check", "--teeth", "20", "--module", "2", "--diametral-pitch", "10"},
       "--module does not go with --diametral-pitch: either gives the module"},
      {{"--check", "--shift", "2.5", "x"},
       "--shift needs a number of modules from -1 to 2, not \"2.5\""},
      {{"--check", "--alpha", "30", "x"}, "--alpha needs 20, 14.5 or 25, not \"30\""},
      {{"--check", "--rack", "ISO", "x"}, "--rack needs iso or table, not \"ISO\""},
      {{"--mate", "40", "--teeth", "20", "--module", "2", "--batch"},
       "--teeth does not go with --batch: it names one wheel"},
      {{"--teeth", "20", "--module", "2"}, "--teeth needs --svg, --dxf or --pdf"},
      {{"--rack", "table", "x"}, "--rack needs --svg, --dxf or --pdf"},
      {{"--svg", "-", "--teeth", "20", "--module", "2", "--status"},
       "--teeth does not go with --status: it names a wheel without a screen"},
      {{"--identify", "20", "44", "--shift", "0.3"}, "--shift does not go with --identify"},
      {{"--mate", "40", "--bore", "10", "x"}, "--bore needs --svg, --dxf or --pdf"},
      {{"--mate", "40", "--shift2", "0.2", "--centre", "60", "x"},
       "--shift2 does not go with --centre: the centre distance gives the mate's shift"},
      {{"--mate", "40", "--shift2", "2.5", "x"},
       "--shift2 needs a number of modules from -1 to 2, not \"2.5\""},
      {{"--mate", "40", "--centre", "0", "x"},
       "--centre needs a number of mm greater than 0, up to 1000000, not \"0\""},
      {{"--check", "--keep-tips", "x"}, "--keep-tips goes only with --mate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedCommandLine parsed = parse_command_line(c.args);
    ASSERT_EQ(parsed.kind, ParsedCommandLine::Kind::error);
    EXPECT_EQ(parsed.error, c.says);
  }
}

}  // namespace
}  // namespace ruota
