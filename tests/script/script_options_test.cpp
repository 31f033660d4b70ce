#include "script/script_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "script/option_rows.h"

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
      // A misspelt option gets the nearest name, case aside; a name far from all gets none.
      {{"--colour", "x"}, "unknown option --colour; did you mean --colours?"},
      {{"--STATUS", "x"}, "unknown option --STATUS; did you mean --status?"},
      {{"--check", "--spna", "3", "x"}, "unknown option --spna; did you mean --span?"},
      {{"--idnetify", "20", "44"}, "unknown option --idnetify; did you mean --identify?"},
      {{"--xyzzy", "x"}, "unknown option --xyzzy"},
      {{"--j", "x"}, "unknown option --j"},
      {{"--json=yes", "x"}, "--json takes no value"},
      {{"--check=1", "x"}, "--check takes no value"},
      {{"--check", "--check", "x"}, "--check given more than once"},
      // An option of another mode says which modes it goes with.
      {{"--odd", "x"}, "--odd goes only with --identify"},
      {{"--span", "3", "x"}, "--span goes only with --identify or --check"},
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

// Every row is tested here without code of its own: a row added is a row tested.
std::vector<std::string> sample_values(const char* value_name) {
  const std::string v = value_name ? value_name : "";
  if (v == "") return {};
  if (v == "FILE") return {"out.file"};
  if (v == "MM") return {"0.5"};
  if (v == "K") return {"3"};
  if (v == "K[:W]") return {"3:15.4"};
  if (v == "D") return {"3.5"};
  if (v == "D[:M]") return {"3.5:45"};
  if (v == "D:M") return {"3.5:45"};
  if (v == "R") return {"0.01"};
  if (v == "UPPER:LOWER") return {"-0.05:-0.12"};
  if (v == "K:WK:WK1") return {"3:15.3:21.2"};
  if (v == "a4|letter") return {"letter"};
  if (v == "it|en") return {"en"};
  if (v == "Z") return {"20"};
  if (v == "M") return {"2"};
  if (v == "P") return {"10"};
  if (v == "X") return {"0.3"};
  if (v == "X2") return {"-0.2"};
  if (v == "A") return {"56.5"};
  if (v == "20|14.5|25") return {"14.5"};
  if (v == "iso|table") return {"table"};
  ADD_FAILURE() << "no sample value for " << v << ": add one here";
  return {};
}

// The row named `name` that goes with `mode`, or else the first of that name.
const OptionRow& row_named(std::string_view name, Mode mode) {
  const OptionRow* first = nullptr;
  for (const OptionRow& o : option_rows()) {
    if (name != o.name) continue;
    if (has(o.modes, mode)) return o;
    if (!first) first = &o;
  }
  return *first;
}

// The options `named` need in `mode`, each the first of its alternatives with a sample value,
// and what those need in turn, until every need is met.
std::vector<std::string> needed(std::set<std::string> named, Mode mode) {
  std::vector<std::string> args;
  for (bool added = true; added;) {
    added = false;
    for (const NeedsRow& n : needs_rows()) {
      if (!has(n.modes, mode) || !named.contains(n.option)) continue;
      bool met = false;
      for (const char* alternative : n.any_of) met = met || named.contains(alternative);
      if (met) continue;
      const std::string first = n.any_of.front();
      named.insert(first);
      args.push_back(first);
      for (const std::string& v : sample_values(row_named(first, mode).value_name))
        args.push_back(v);
      added = true;
    }
  }
  return args;
}

// The shortest command line of `mode` that runs with `option`'s `extra` arguments in it.
std::vector<std::string> command_line(const ModeRow& mode, const OptionRow& option,
                                      const std::vector<std::string>& extra) {
  std::vector<std::string> args;
  if (*mode.flag != '\0') args.emplace_back(mode.flag);
  if (mode.mode == Mode::identify && std::string_view(option.name) != "--batch")
    args.insert(args.end(), {"20", "44"});
  if (mode.mode == Mode::mate) args.emplace_back("40");
  std::vector<std::string> needs;
  if (has(option.modes, mode.mode)) needs = needed({option.name}, mode.mode);
  args.insert(args.end(), needs.begin(), needs.end());
  args.insert(args.end(), extra.begin(), extra.end());
  const bool teeth = std::any_of(args.begin(), args.end(),
                                 [](const std::string& a) { return a.starts_with("--teeth"); });
  if (mode.needs_wheel && std::string_view(option.name) != "--batch" && !teeth)
    args.emplace_back("x");
  return args;
}

// The modes of every row named `name` (--span has one row for each reading it takes).
Modes modes_of(std::string_view name) {
  Modes modes = 0;
  for (const OptionRow& o : option_rows())
    if (name == o.name) modes |= o.modes;
  return modes;
}

TEST(ScriptOptions, EveryRowIsReadInBothFormsOnceAndOnlyInItsModes) {
  for (const OptionRow& option : option_rows()) {
    if (std::string_view(option.name) == "--help") continue;
    const std::string name = option.name;
    const std::vector<std::string> values = sample_values(option.value_name);
    std::vector<std::string> spaced{name};
    spaced.insert(spaced.end(), values.begin(), values.end());
    for (const ModeRow& mode : mode_rows()) {
      SCOPED_TRACE(name + " with the mode " + (*mode.flag ? mode.flag : "of the screens"));
      const ParsedCommandLine parsed = parse_command_line(command_line(mode, option, spaced));
      if (!has(option.modes, mode.mode)) {
        if (has(modes_of(option.name), mode.mode)) continue;  // another row of the name
        ASSERT_EQ(parsed.kind, Kind::error);
        EXPECT_TRUE(parsed.error.starts_with(name + " goes only with ") ||
                    parsed.error.starts_with(name + " does not go with "))
            << parsed.error;
        continue;
      }
      ASSERT_EQ(parsed.kind, Kind::run) << parsed.error;
      if (values.empty()) {
        EXPECT_EQ(parse_command_line(command_line(mode, option, {name + "=1"})).error,
                  name + " takes no value");
        continue;
      }
      const ParsedCommandLine joined =
          parse_command_line(command_line(mode, option, {name + "=" + values[0]}));
      ASSERT_EQ(joined.kind, Kind::run) << joined.error;
      EXPECT_EQ(joined.options, parsed.options);
      std::vector<std::string> twice = spaced;
      twice.insert(twice.end(), spaced.begin(), spaced.end());
      EXPECT_EQ(parse_command_line(command_line(mode, option, twice)).error,
                name + " given more than once");
      EXPECT_EQ(parse_command_line({*mode.flag ? mode.flag : "x", name}).error,
                name + " needs a " + (values[0] == "out.file" ? "FILE" : "value"));
    }
  }
}

TEST(ScriptOptions, UsageShowsEveryRow) {
  const std::string usage = usage_text();
  for (const OptionRow& option : option_rows()) {
    const std::string entry = "  " + std::string(option.name) +
                              (option.value_name ? std::string(" ") + option.value_name : "");
    const std::string bracketed = "[" + entry.substr(2) + "]";
    EXPECT_TRUE(usage.find("\n" + entry + " ") != std::string::npos ||
                usage.find(bracketed) != std::string::npos)
        << option.name;
  }
  for (const ModeRow& mode : mode_rows()) {
    std::istringstream lines(mode.synopsis);
    for (std::string line; std::getline(lines, line);)
      EXPECT_NE(usage.find(line + "\n"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace ruota
