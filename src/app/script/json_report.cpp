#include "script/json_report.h"

#include <array>
#include <utility>

#include "platform/screen_text.h"
#include "results/mate_table.h"
#include "script/json_text.h"
#include "script/script_output.h"

namespace ruota {

namespace {

// Every field of RUOTA that holds a number, in the order RUOTA declares them.
constexpr std::array<std::pair<const char*, float RUOTA::*>, 26> kNumbers = {{
    {"N", &RUOTA::N},       {"M", &RUOTA::M},       {"P", &RUOTA::P},       {"DP", &RUOTA::DP},
    {"DE", &RUOTA::DE},     {"C", &RUOTA::C},       {"H", &RUOTA::H},       {"DI", &RUOTA::DI},
    {"L", &RUOTA::L},       {"L1", &RUOTA::L1},     {"L2", &RUOTA::L2},     {"S", &RUOTA::S},
    {"S1", &RUOTA::S1},     {"S2", &RUOTA::S2},     {"T", &RUOTA::T},       {"X", &RUOTA::X},
    {"Y", &RUOTA::Y},       {"ANG", &RUOTA::ANG},   {"ANG1", &RUOTA::ANG1}, {"ANG2", &RUOTA::ANG2},
    {"ANG3", &RUOTA::ANG3}, {"ANG4", &RUOTA::ANG4}, {"ANG5", &RUOTA::ANG5}, {"ANG6", &RUOTA::ANG6},
    {"ANG7", &RUOTA::ANG7}, {"ANG8", &RUOTA::ANG8},
}};

void append_ruota(std::string& out, const RUOTA& r) {
  out += '{';
  for (const auto& [name, field] : kNumbers) {
    if (out.back() != '{') out += ',';
    json::append_string(out, name);
    out += ':';
    json::append_float(out, r.*field);
  }
  out += '}';
}

// The speed rows as the table computes them: T for each pairing from the same DP, through the
// table's own function. FORMAT3 is set when the table is drawn and emptied by a restart.
void append_speeds(std::string& out, const RUOTA& r) {
  out += '[';
  if (!r.FORMAT3.empty()) {
    for (const workshop::TableRevolutions& row : table_revolutions(r)) {
      if (out.back() != '[') out += ',';
      out += "{\"pairing\":";
      json::append_string(out, row.pairing);
      out += ",\"m_per_s\":" + std::to_string(row.metres_per_second) + ",\"rpm\":";
      json::append_float(out, row.wheel_rpm);
      out += '}';
    }
  }
  out += ']';
}

void append_rows(std::string& out, const Display& display) {
  out += '[';
  for (int row = 1; row <= display.rows(); ++row) {
    if (row > 1) out += ',';
    json::append_string(out, screen_row(display, row));
  }
  out += ']';
}

}  // namespace

std::string json_report(const ScriptedRun& run) {
  std::string out = "{\"screen\":";
  json::append_string(out, screen_name(run.program.showing()));
  out += ",\"state\":";
  json::append_string(out, state_name(run.activity()));
  out += ",\"beeps\":" + std::to_string(run.machine.beeps());
  out += ",\"ruota\":";
  append_ruota(out, run.program.ruota());
  out += ",\"speeds\":";
  append_speeds(out, run.program.ruota());
  out += ",\"rows\":";
  append_rows(out, run.program.console().display());
  out += '}';
  return out;
}

std::string json_line_error(long line, std::string_view error) {
  std::string out = "{\"line\":" + std::to_string(line) + ",\"error\":";
  json::append_string(out, error);
  out += '}';
  return out;
}

}  // namespace ruota
