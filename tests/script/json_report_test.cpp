// ruota-script --json in process: what the JSON says about a stopped run, read back with a strict
// reader and checked against the run itself, bit for bit.
#include "script/json_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "console/format.h"
#include "platform/screen_text.h"
#include "script/key_script.h"
#include "support/json_reader.h"
#include "support/same_float.h"

namespace ruota {
namespace {

using testing::JsonReader;
using testing::JsonValue;

std::unique_ptr<ScriptedRun> run_keys(std::string_view keys) {
  auto run = std::make_unique<ScriptedRun>();
  run->machine.queue(parse_key_script(keys));
  run_scripted(*run);
  return run;
}

// A number as the JSON gives it: the shortest decimal, or a string for a value not finite.
float float_of(const JsonValue& v) {
  if (v.kind == JsonValue::Kind::string) {
    if (v.text == "inf") return INFINITY;
    if (v.text == "-inf") return -INFINITY;
    if (v.text == "nan") return NAN;
    ADD_FAILURE() << "not a float: " << v.text;
    return 0;
  }
  EXPECT_EQ(v.kind, JsonValue::Kind::number);
  return std::strtof(v.text.c_str(), nullptr);
}

const std::pair<const char*, float RUOTA::*> kNumbers[] = {
    {"N", &RUOTA::N},       {"M", &RUOTA::M},       {"P", &RUOTA::P},       {"DP", &RUOTA::DP},
    {"DE", &RUOTA::DE},     {"C", &RUOTA::C},       {"H", &RUOTA::H},       {"DI", &RUOTA::DI},
    {"L", &RUOTA::L},       {"L1", &RUOTA::L1},     {"L2", &RUOTA::L2},     {"S", &RUOTA::S},
    {"S1", &RUOTA::S1},     {"S2", &RUOTA::S2},     {"T", &RUOTA::T},       {"X", &RUOTA::X},
    {"Y", &RUOTA::Y},       {"ANG", &RUOTA::ANG},   {"ANG1", &RUOTA::ANG1}, {"ANG2", &RUOTA::ANG2},
    {"ANG3", &RUOTA::ANG3}, {"ANG4", &RUOTA::ANG4}, {"ANG5", &RUOTA::ANG5}, {"ANG6", &RUOTA::ANG6},
    {"ANG7", &RUOTA::ANG7}, {"ANG8", &RUOTA::ANG8},
};

// Everything the JSON must agree with the run on; the speeds are checked by the callers.
void expect_report_of(const ScriptedRun& run, const JsonValue& j) {
  EXPECT_EQ(j.keys(),
            (std::vector<std::string>{"screen", "state", "beeps", "ruota", "speeds", "rows"}));
  EXPECT_EQ(j["beeps"].text, std::to_string(run.machine.beeps()));
  std::vector<std::string> names;
  for (const auto& [name, field] : kNumbers) {
    names.push_back(name);
    EXPECT_TRUE(testing::same_float(float_of(j["ruota"][name]), run.program.ruota().*field))
        << name << " " << j["ruota"][name].text;
  }
  EXPECT_EQ(j["ruota"].keys(), names);
  const std::vector<std::string> rows = screen_rows(run.program.console().display());
  ASSERT_EQ(j["rows"].items.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(j["rows"][i].text, rows[i]) << i;
}

TEST(JsonReport, TableOfRuns) {
  const struct {
    const char* why;
    const char* keys;
    const char* screen;
    const char* state;
    int beeps;
    std::size_t speeds;
  } cases[] = {
      {"a whole calculation", "413{Enter}20{Enter}", "RISULTATO", "key", 0, 3},
      {"a refused key on the menu", "x", "MAINPROG", "key", 1, 0},
      {"the main menu", "", "MAINPROG", "key", 0, 0},
      {"typing the module", "413", "MSG4", "number", 0, 0},
      {"a value not above zero", "410{Enter}", "MSG4", "number", 1, 0},
      {"pitch diameter 0: T not finite", "138.5{Enter}5{Enter}", "RISULTATO", "key", 0, 3},
      {"the drawing, the table still known", "413{Enter}20{Enter}d", "DISEGNO", "key", 0, 3},
      {"a restart forgets the table", "413{Enter}20{Enter}r", "MAINPROG", "key", 0, 0},
      {"the exit screen", "q", "USCITA", "ended", 0, 0},
      {"Ctrl+Break on the menu", "{Ctrl+Break}x", "MAINPROG", "ended", 0, 0},
      {"help of the menu", "h", "HELP", "key", 0, 0},
      {"help of a calculation screen", "4h", "HELP1", "key", 0, 0},
      {"help of the table", "413{Enter}20{Enter}h", "HELP2", "key", 0, 3},
      {"help of the drawing", "413{Enter}20{Enter}dh", "HELP3", "key", 0, 3},
      {"back from help", "413{Enter}20{Enter}hx", "RISULTATO", "key", 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const auto run = run_keys(c.keys);
    const std::string text = json_report(*run);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const JsonValue j = JsonReader::parse(text);
    EXPECT_EQ(j["screen"].text, c.screen);
    EXPECT_EQ(j["state"].text, c.state);
    EXPECT_EQ(j["beeps"].text, std::to_string(c.beeps));
    EXPECT_EQ(j["speeds"].items.size(), c.speeds);
    expect_report_of(*run, j);
  }
}

// The speed rows: the three revolutions the table printed, bit for bit, each one's rounding is
// the figure on its row, and the last is the T the table left in RUOTA.
TEST(JsonReport, SpeedsAreTheTablesOwnFigures) {
  const char* const cases[] = {
      "413{Enter}20{Enter}",
      "4219.6{Enter}3{Enter}",       // a fractional number of teeth
      "138.5{Enter}5{Enter}",        // pitch diameter 0: the revolutions are infinite
      "41123{Enter}20{Enter}",       // a module beyond its field: the values row wraps
      "5112345{Enter}0.001{Enter}",  // revolutions beyond their field
  };
  const struct {
    const char* pairing;
    int m_per_s;
  } pairings[] = {{"le due ruote in ghisa", 5},
                  {"bronzo su ghisa o acciaio", 9},
                  {"fibra su bronzo o acciaio", 13}};
  for (const char* keys : cases) {
    SCOPED_TRACE(keys);
    const auto run = run_keys(keys);
    const JsonValue j = JsonReader::parse(json_report(*run));
    ASSERT_EQ(j["screen"].text, "RISULTATO");
    const std::vector<std::string> rows = screen_rows(run->program.console().display());
    ASSERT_EQ(j["speeds"].items.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const JsonValue& speed = j["speeds"][std::size_t(i)];
      EXPECT_EQ(speed.keys(), (std::vector<std::string>{"pairing", "m_per_s", "rpm"}));
      EXPECT_EQ(speed["pairing"].text, pairings[i].pairing);
      EXPECT_EQ(speed["m_per_s"].text, std::to_string(pairings[i].m_per_s));
      const float rpm = float_of(speed["rpm"]);
      const std::string printed = format_line(run->program.ruota().FORMAT3,
                                              {pairings[i].pairing, pairings[i].m_per_s, rpm});
      // The row that prints this pairing; it may wrap, as the values row may above it.
      const auto row = std::find_if(rows.begin(), rows.end(), [&](const std::string& r) {
        return r.starts_with(std::string("  ") + pairings[i].pairing);
      });
      ASSERT_NE(row, rows.end());
      const std::string shown = printed.size() > 80 ? *row + *(row + 1) : *row;
      EXPECT_EQ(shown, printed.substr(0, printed.find_last_not_of(' ') + 1));
    }
    EXPECT_TRUE(testing::same_float(float_of(j["speeds"][2]["rpm"]), run->program.ruota().T));
  }
  const auto infinite = run_keys("138.5{Enter}5{Enter}");
  EXPECT_EQ(JsonReader::parse(json_report(*infinite))["speeds"][0]["rpm"].text, "inf");
  EXPECT_EQ(JsonReader::parse(json_report(*infinite))["ruota"]["T"].text, "inf");
}

TEST(JsonReport, TheExitScreenHasItsTwentyFiveRows) {
  const auto run = run_keys("q");
  const JsonValue j = JsonReader::parse(json_report(*run));
  ASSERT_EQ(j["rows"].items.size(), 25u);
  EXPECT_EQ(j["rows"][7].text, std::string(34, ' ') + "CALCOLO DEI");
}

TEST(JsonReport, ALineErrorIsOneObject) {
  const JsonValue j = JsonReader::parse(json_line_error(7, "unknown key token: {F\"oo}"));
  EXPECT_EQ(j.keys(), (std::vector<std::string>{"line", "error"}));
  EXPECT_EQ(j["line"].text, "7");
  EXPECT_EQ(j["error"].text, "unknown key token: {F\"oo}");
}

}  // namespace
}  // namespace ruota
