#include "script/script_options.h"

#include <gtest/gtest.h>

namespace ruota {
namespace {

using Kind = ParsedCommandLine::Kind;

struct RunCase {
  std::vector<std::string> args;
  ScriptOptions options;
};

TEST(ScriptOptions, RunsWithTheOptionsGiven) {
  const RunCase cases[] = {
      {{"413{Enter}"}, {std::nullopt, false, false, "413{Enter}"}},
      {{""}, {std::nullopt, false, false, ""}},
      {{"--png", "a.png", "x"}, {"a.png", false, false, "x"}},
      {{"--png=a.png", "x"}, {"a.png", false, false, "x"}},
      {{"--colours", "x"}, {std::nullopt, true, false, "x"}},
      {{"--status", "x"}, {std::nullopt, false, true, "x"}},
      {{"--status", "--png", "s.png", "--colours", "q"}, {"s.png", true, true, "q"}},
      {{"q", "--status"}, {std::nullopt, false, true, "q"}},
      // The FILE of --png is taken as it is, and -- makes what follows KEYS.
      {{"--png", "--colours", "x"}, {"--colours", false, false, "x"}},
      {{"--status", "--", "--colours"}, {std::nullopt, false, true, "--colours"}},
      {{"-3{Enter}"}, {std::nullopt, false, false, "-3{Enter}"}},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedCommandLine parsed = parse_command_line(c.args);
    ASSERT_EQ(parsed.kind, Kind::run) << parsed.error;
    EXPECT_EQ(parsed.options, c.options);
  }
}

TEST(ScriptOptions, HelpWinsOverEverythingElse) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"--status", "--help"}, {"x", "y", "--help"}}) {
    EXPECT_EQ(parse_command_line(args).kind, Kind::help);
  }
  EXPECT_EQ(parse_command_line({"--", "--help"}).kind, Kind::run);
}

TEST(ScriptOptions, BadArgumentsAreOneLineErrors) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{}, "missing KEYS"},
      {{"--status"}, "missing KEYS"},
      {{"--png", "a.png"}, "missing KEYS"},
      {{"--png"}, "--png needs a FILE"},
      {{"x", "--png"}, "--png needs a FILE"},
      {{"--png=", "x"}, "--png needs a FILE"},
      {{"--png", "a.png", "--png", "b.png", "x"}, "--png given more than once"},
      {{"--colour", "x"}, "unknown option --colour"},
      {{"--STATUS", "x"}, "unknown option --STATUS"},
      {{"x", "y"}, "extra argument y"},
      {{"--", "x", "y"}, "extra argument y"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedCommandLine parsed = parse_command_line(c.args);
    ASSERT_EQ(parsed.kind, Kind::error);
    EXPECT_EQ(parsed.error, c.says);
  }
}

TEST(ScriptOptions, UsageNamesEveryOptionAndToken) {
  const std::string usage = usage_text();
  EXPECT_TRUE(usage.starts_with("Usage: ruota-script [--png FILE] [--colours] [--status] KEYS\n"));
  for (const char* word : {"--png FILE", "--colours", "--status", "--help", "{Enter}", "{Esc}",
                           "{Bksp}", "{F1}", "{Up}", "{Alt+A}", "{Ctrl+C}", "{Ctrl+Break}",
                           "{Wait N}", "{{", "screen=graphics|text beeps=N state=key|number|ended"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace ruota
