#include "script/json_report.h"

#include <array>
#include <utility>

#include "platform/screen_text.h"
#include "results/mate_table.h"
#include "script/json_object.h"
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

void write_ruota(json::Text& out, const RUOTA& r) {
  json::Object o(out);
  for (const auto& [name, field] : kNumbers) o.stored(name, r.*field);
}

// The speed rows as the table computes them: T for each pairing from the same DP, through the
// table's own function. FORMAT3 is set when the table is drawn and emptied by a restart.
void write_speeds(json::Text& out, const RUOTA& r) {
  json::Array speeds(out);
  if (r.FORMAT3.empty()) return;
  for (const TableRevolutions& row : table_revolutions(r)) {
    json::Object o(speeds.next());
    o.text("pairing", row.pairing);
    o.integer("m_per_s", row.metres_per_second);
    o.stored("rpm", row.wheel_rpm);
  }
}

void write_rows(json::Text& out, const Display& display) {
  json::Array rows(out);
  for (int row = 1; row <= display.rows(); ++row) rows.text(screen_row(display, row));
}

}  // namespace

std::string json_report(const ScriptedRun& run) {
  json::Text out;
  {
    json::Object o(out);
    o.text("screen", screen_name(run.program.showing()));
    o.text("state", state_name(run.activity()));
    o.integer("beeps", run.machine.beeps());
    write_ruota(o.field("ruota"), run.program.ruota());
    write_speeds(o.field("speeds"), run.program.ruota());
    write_rows(o.field("rows"), run.program.console().display());
  }
  return std::move(out.out);
}

std::string json_line_error(long line, std::string_view error) {
  json::Text out;
  {
    json::Object o(out);
    o.integer("line", line);
    o.text("error", error);
  }
  return std::move(out.out);
}

}  // namespace ruota
