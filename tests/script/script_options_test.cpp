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
      {{"--json", "x"}, {std::nullopt, false, false, "x", true, false}},
      {{"--png", "j.png", "x", "--json"}, {"j.png", false, false, "x", true, false}},
      {{"--batch"}, {std::nullopt, false, false, "", false, true}},
      {{"--json", "--batch"}, {std::nullopt, false, false, "", true, true}},
      {{"--batch", "--colours"}, {std::nullopt, true, false, "", false, true}},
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
      {{}, "missing KEYS (or --batch, to read them from standard input)"},
      {{"--status"}, "missing KEYS (or --batch, to read them from standard input)"},
      {{"--png", "a.png"}, "missing KEYS (or --batch, to read them from standard input)"},
      {{"--png"}, "--png needs a FILE"},
      {{"x", "--png"}, "--png needs a FILE"},
      {{"--png=", "x"}, "--png needs a FILE"},
      {{"--png", "a.png", "--png", "b.png", "x"}, "--png given more than once"},
      {{"--colour", "x"}, "unknown option --colour"},
      {{"--STATUS", "x"}, "unknown option --STATUS"},
      {{"x", "y"}, "extra argument y"},
      {{"--", "x", "y"}, "extra argument y"},
      // What --json and --batch refuse: a listing's extras, a file or a status for many runs.
      {{"--json", "--colours", "x"}, "--colours does not go with --json"},
      {{"--json", "--status", "x"},
       "--status does not go with --json, which has the state and the beeps"},
      {{"--batch", "--png", "a.png"}, "--png does not go with --batch"},
      {{"--batch", "--status"}, "--status does not go with --batch; --json has the state"},
      {{"--batch", "--json", "--colours"}, "--colours does not go with --json"},
      {{"--batch", "x"}, "extra argument x: --batch reads KEYS from standard input"},
      {{"--json"}, "missing KEYS (or --batch, to read them from standard input)"},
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
  EXPECT_TRUE(
      usage.starts_with("Usage: ruota-script [--png FILE] [--colours] [--status] [--json] KEYS\n"
                        "       ruota-script --batch [--json | --colours] < LINES\n"));
  for (const char* word : {"--png FILE", "--colours", "--status", "--json", "--batch", "--help",
                           "{\"line\":N,\"error\":\"...\"}", "{Enter}", "{Esc}", "{Bksp}", "{F1}",
                           "{Up}", "{Alt+A}", "{Ctrl+C}", "{Ctrl+Break}", "{Wait N}", "{{",
                           "screen=graphics|text beeps=N state=key|number|ended"})
    EXPECT_NE(usage.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace ruota
