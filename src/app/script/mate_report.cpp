// --mate: the pair as JSON and as text, side by side.
#include "script/mate_report.h"

#include <array>
#include <cstdio>

#include "results/mate_table.h"
#include "script/json_text.h"
#include "script/report_text.h"
#include "script/tooth_report.h"
#include "script/warning_labels.h"
#include "workshop/tooth_name.h"
#include "workshop/tooth_sizes.h"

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
    speeds[i] = {rows[i], mate_rpm(wheel.teeth, mate.wheel.teeth, rows[i].wheel_rpm)};
  return speeds;
}

json::Text mate_json(const Mate& m, const Speeds& speeds) {
  json::Text out;
  {
    json::Object o(out);
    o.flag("internal", m.internal);
    o.number("ratio", m.ratio);
    o.number("working_pressure_angle", pressure_angle_degrees(m.working_pressure_angle));
    o.number("centre_distance", m.centre_distance);
    o.number("shift_sum", m.shift_sum);
    o.number("centre_distance_factor", m.centre_factor);
    o.number("tip_shortening", m.tip_shortening);
    o.number("contact_ratio", m.contact_ratio);
    report::tooth_fields(o, m.own_tooth, m.own_sizes);
    {
      json::Object w(o.field("mate"));
      w.integer("N", m.wheel.teeth);
      w.number("M", m.wheel.module);
      w.number("DP", m.wheel.pitch_diameter);
      w.number("DE", m.wheel.outside_diameter);
      w.number("DI", m.wheel.root_diameter);
      report::tooth_fields(w, m.tooth, m.sizes, m.internal);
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

std::string mate_text(const Mate& m, const Speeds& speeds) {
  const Wheel& w = m.own;
  std::string out = m.internal ? "ACCOPPIAMENTO CON CORONA INTERNA\n" : "RUOTA COMPAGNA\n";
  out += row("Denti della ruota / della compagna",
             std::to_string(w.teeth) + " / " + std::to_string(m.wheel.teeth));
  out += report::tooth_rows(m.own_tooth);
  out += row("Compagna: spostamento di profilo", report::signed_shift(m.tooth.shift));
  out += row("Ruota: diametro esterno", mm(w.outside_diameter));
  out += row("Rapporto di trasmissione", fixed(m.ratio, 4));
  out += row("Angolo di pressione di lavoro",
             fixed(pressure_angle_degrees(m.working_pressure_angle), 4) + "\u00B0");
  out += row("Interasse", mm(m.centre_distance));
  out += row(m.internal ? "Differenza degli spostamenti" : "Somma degli spostamenti",
             fixed(m.shift_sum, 4));
  out += row("Fattore d'interasse y", fixed(m.centre_factor, 4));
  out += row("Accorciamento delle teste k", fixed(m.tip_shortening, 4));
  out += row("Rapporto di condotta", fixed(m.contact_ratio, 3));
  out += row("Compagna: diametro primitivo", mm(m.wheel.pitch_diameter));
  out += row(m.internal ? "Compagna: diametro di testa (interno)" : "Compagna: diametro esterno",
             mm(m.wheel.outside_diameter));
  out += row(m.internal ? "Compagna: diametro di piede (esterno)" : "Compagna: diametro interno",
             mm(m.wheel.root_diameter));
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

OrReason<Mate> mate_of(const NamedWheel& named, const WorkshopRequest& request) {
  MateRequest asked;
  asked.teeth = request.mate_teeth;
  asked.internal = request.internal;
  asked.shift = request.mate_shift;
  asked.centres = request.centre;
  asked.wheel_keeps_shift = named.shift_given;
  asked.keep_tips = request.keep_tips;
  return mate_wheel(named.wheel, named.tooth, asked);
}

OrReason<std::string> mate_answer(const NamedWheel& named, const WorkshopRequest& request,
                                  bool json) {
  const OrReason<Mate> got = mate_of(named, request);
  if (!got) return got.reason();
  const Speeds speeds = speeds_of(named.wheel, *got, named.table);
  return finished_answer(mate_json(*got, speeds), json, [&] { return mate_text(*got, speeds); });
}

}  // namespace ruota
