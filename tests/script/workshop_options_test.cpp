// The workshop's command lines: what each option reads, and the one-line errors.
#include <gtest/gtest.h>

#include "script/script_options.h"
#include "script/workshop_request.h"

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

TEST(WorkshopOptions, RefusesWithOneLine) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--check"},
       "missing KEYS for --check (or --batch, with one key script a line on standard input)"},
      {{"--mate"}, "--mate needs Z2, the mate's number of teeth"},
      {{"--identify", "20"}, "--identify needs Z D: the teeth and the outside diameter"},
      {{"--identify", "20", " 44"}, "the outside diameter must be a number in mm, not \" 44\""},
      {{"--identify", "20", "0x2C"}, "the outside diameter must be a number in mm, not \"0x2C\""},
      {{"--identify", "20", "nan"}, "the outside diameter must be a number in mm, not \"nan\""},
      {{"--identify", "20", "1e999"}, "the outside diameter must be a number in mm, not \"1e999\""},
      {{"--identify", "-3", "44"}, "the number of teeth must be a whole number, not \"-3\""},
      {{"--check", "--mate", "3", "x"}, "--check does not go with --mate"},
      {{"--check", "--colours", "x"}, "--colours does not go with --identify, --check or --mate"},
      {{"--check", "--pins", "-1", "x"},
       "--pins needs a diameter in mm greater than 0, not \"-1\""},
      {{"--check", "--span"}, "--span needs a value"},
      {{"--identify", "20", "44", "--span", "3:15"},
       "--span needs K:WK:WK1, the teeth K and the spans over K and K + 1 in mm, not \"3:15\""},
      {{"--check", "--batch", "x"}, "extra argument x: --batch reads KEYS from standard input"},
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
