// --check: the check as JSON and as text, side by side.
#include "script/check_report.h"

#include "script/report_text.h"
#include "script/tooth_report.h"
#include "script/warning_labels.h"

namespace ruota {

namespace {

using namespace workshop;
using report::fixed;
using report::mm;
using report::row;
using report::shortest;

json::Text check_json(const Check& c) {
  json::Text out;
  {
    json::Object o(out);
    report::tooth_fields(o, c.tooth, c.sizes);
    o.number("base_diameter", c.base_diameter);
    o.number("base_pitch", c.base_pitch);
    {
      json::Object s(o.field("span"));
      s.integer("teeth", c.span_teeth);
      s.number("length", c.span);
      s.number("contact_diameter", c.span_contact_diameter);
      s.flag("on_flanks", c.span_on_flanks);
    }
    {
      json::Object p(o.field("pins"));
      p.number("diameter", c.pin_diameter);
      p.number("over", c.over_pins);
      p.number("contact_diameter", c.pin_contact_diameter);
      p.number("outer_diameter", c.pins_outer_diameter);
      p.number("pitch_circle_pin", c.pitch_circle_pin);
    }
    {
      json::Object h(o.field("chordal"));
      h.number("thickness", c.chordal_thickness);
      h.number("height", c.chordal_height);
    }
    o.flag("undercut", c.undercut);
    o.integer("min_teeth", c.min_teeth);
    o.number("min_shift", c.sizes.least_shift);
    if (c.bore > 0)
      o.number("bore", c.bore);
    else
      o.null("bore");
    json::Array warnings(o.field("warnings"));
    for (CheckWarning w : c.warnings) warnings.text(warning_code(w));
  }
  return out;
}

bool warned(const Check& c, CheckWarning w) {
  for (CheckWarning given : c.warnings)
    if (given == w) return true;
  return false;
}

std::string check_text(const Wheel& w, const Check& c) {
  std::string out = "CONTROLLO DELLA RUOTA\n";
  out += row("Numero dei denti", std::to_string(w.teeth));
  out += row("Modulo", shortest(w.module));
  out += report::tooth_rows(c.tooth);
  out += report::size_rows(c.sizes);
  out += row("Passo di base", mm(c.base_pitch));
  out += row("Quota W su " + std::to_string(c.span_teeth) + " denti", mm(c.span));
  out += row("  tocca i fianchi al diametro",
             mm(c.span_contact_diameter) + (c.span_on_flanks ? "" : "  FUORI DAI FIANCHI"));
  out += row("Quota su due rulli da " + fixed(c.pin_diameter, 3) + " mm", mm(c.over_pins));
  out += row("  i rulli toccano al diametro", mm(c.pin_contact_diameter));
  out += row("Spessore cordale", mm(c.chordal_thickness));
  out += row("Altezza cordale", mm(c.chordal_height));
  out += row("Sottotaglio", std::string(c.undercut ? "sì" : "no") + " (spostamento minimo " +
                                report::signed_fixed(c.sizes.least_shift, 3) + ")");
  if (c.bore > 0) out += row("Foro", mm(c.bore));
  for (CheckWarning warning : c.warnings) out += "  ATTENZIONE: " + warning_label(warning) + '\n';
  if (warned(c, CheckWarning::pins_below_tips))
    out += row("  rulli consigliati", mm(c.pitch_circle_pin));  // near the pitch circle
  return out;
}

}  // namespace

OrReason<Check> check_of(const NamedWheel& named, const WorkshopRequest& request) {
  return check_wheel(named.wheel, named.tooth,
                     {request.span_teeth, request.pin_diameter, request.bore.value_or(0)});
}

OrReason<std::string> check_answer(const NamedWheel& named, const WorkshopRequest& request,
                                   bool json) {
  const OrReason<Check> got = check_of(named, request);
  if (!got) return got.reason();
  return finished_answer(check_json(*got), json, [&] { return check_text(named.wheel, *got); });
}

}  // namespace ruota
