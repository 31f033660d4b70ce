// --mate: the pair as JSON and as text, side by side.
#include "script/mate_report.h"

#include <array>
#include <cstdio>

#include "results/mate_table.h"
#include "script/json_text.h"
#include "script/report_text.h"
#include "script/warning_labels.h"

namespace ruota {

namespace {

using namespace workshop;
using report::fixed;
using report::mm;
using report::row;
using report::shortest;

// The speed rows of the table's wheel with the mate's revolutions on each.
struct Revolutions {
  TableRevolutions row;
  double mate_rpm = 0;
};
using Speeds = std::array<Revolutions, 3>;

Speeds speeds_of(const Wheel& wheel, const Mate& mate, const RUOTA& table) {
  const std::array<TableRevolutions, 3> rows = table_revolutions(table);
  Speeds speeds;
  for (std::size_t i = 0; i < rows.size(); ++i)
    speeds[i] = {rows[i], mate_rpm(wheel.teeth, static_cast<int>(mate.wheel.N), rows[i].wheel_rpm)};
  return speeds;
}

json::Text mate_json(const Mate& m, const Speeds& speeds) {
  json::Text out;
  {
    json::Object o(out);
    o.flag("internal", m.internal);
    o.number("ratio", m.ratio);
    o.number("centre_distance", m.centre_distance);
    o.number("contact_ratio", m.contact_ratio);
    {
      json::Object w(o.field("mate"));
      w.stored("N", m.wheel.N);
      w.stored("M", m.wheel.M);
      w.stored("DP", m.wheel.DP);
      w.stored("DE", m.wheel.DE);
      w.stored("DI", m.wheel.DI);
    }
    {
      json::Array rpm(o.field("rpm"));
      for (const Revolutions& r : speeds) {
        json::Object row(rpm.next());
        row.text("pairing", r.row.pairing);
        row.integer("m_per_s", r.row.metres_per_second);
        row.stored("wheel", r.row.wheel_rpm);
        row.number("mate", r.mate_rpm);
      }
    }
    json::Array warnings(o.field("warnings"));
    for (MateWarning w : m.warnings) warnings.text(warning_code(w));
  }
  return out;
}

std::string mate_text(const Wheel& w, const Mate& m, const Speeds& speeds) {
  std::string out = m.internal ? "ACCOPPIAMENTO CON CORONA INTERNA\n" : "RUOTA COMPAGNA\n";
  out += row("Denti della ruota / della compagna",
             std::to_string(w.teeth) + " / " + shortest(m.wheel.N));
  out += row("Rapporto di trasmissione", fixed(m.ratio, 4));
  out += row("Interasse", mm(m.centre_distance));
  out += row("Rapporto di condotta", fixed(m.contact_ratio, 3));
  out += row("Compagna: diametro primitivo", mm(m.wheel.DP));
  out += row(m.internal ? "Compagna: diametro di testa (interno)" : "Compagna: diametro esterno",
             mm(m.wheel.DE));
  out += row(m.internal ? "Compagna: diametro di piede (esterno)" : "Compagna: diametro interno",
             mm(m.wheel.DI));
  out += "\n  Giri al minuto                           ruota    compagna\n";
  for (const Revolutions& r : speeds) {
    std::string line = "  " + std::string(r.row.pairing) + " (" +
                       std::to_string(r.row.metres_per_second) + " m/s)";
    if (line.size() < 38) line.append(38 - line.size(), ' ');
    char figures[64];
    std::snprintf(figures, sizeof figures, "%10.1f%12.1f\n", static_cast<double>(r.row.wheel_rpm),
                  r.mate_rpm);
    out += line + figures;
  }
  for (MateWarning warning : m.warnings) out += "  ATTENZIONE: " + warning_label(warning) + '\n';
  return out;
}

}  // namespace

OrReason<Mate> table_mate(const Wheel& wheel, const RUOTA& table, const WorkshopRequest& request) {
  const RUOTA mate_table = mate_table_wheel(table.M, request.mate_teeth, request.internal);
  return mate_wheel(wheel, kTableTooth, mate_table, request.internal);
}

OrReason<std::string> mate_answer(const Wheel& wheel, const RUOTA& table,
                                  const WorkshopRequest& request, bool json) {
  const OrReason<Mate> got = table_mate(wheel, table, request);
  if (!got) return got.reason();
  const Speeds speeds = speeds_of(wheel, *got, table);
  return finished_answer(mate_json(*got, speeds), json,
                         [&] { return mate_text(wheel, *got, speeds); });
}

}  // namespace ruota
