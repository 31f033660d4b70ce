// --check: the check as JSON and as text, side by side.
#include "script/check_report.h"

#include "script/report_text.h"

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
    }
    {
      json::Object h(o.field("chordal"));
      h.number("thickness", c.chordal_thickness);
      h.number("height", c.chordal_height);
    }
    o.flag("undercut", c.undercut);
    o.integer("min_teeth", c.min_teeth);
  }
  return out;
}

std::string check_text(const Wheel& w, const Check& c) {
  std::string out = "CONTROLLO DELLA RUOTA\n";
  out += row("Numero dei denti", std::to_string(w.teeth));
  out += row("Modulo", shortest(w.module));
  out += row("Diametro di base", mm(c.base_diameter));
  out += row("Passo di base", mm(c.base_pitch));
  out += row("Quota W su " + std::to_string(c.span_teeth) + " denti", mm(c.span));
  out += row("  tocca i fianchi al diametro",
             mm(c.span_contact_diameter) + (c.span_on_flanks ? "" : "  FUORI DAI FIANCHI"));
  out += row("Quota su due rulli da " + fixed(c.pin_diameter, 3) + " mm", mm(c.over_pins));
  out += row("  i rulli toccano al diametro", mm(c.pin_contact_diameter));
  out += row("Spessore cordale", mm(c.chordal_thickness));
  out += row("Altezza cordale", mm(c.chordal_height));
  out += row("Sottotaglio", c.undercut ? "sì: meno di " + std::to_string(c.min_teeth) + " denti"
                                       : "no (almeno " + std::to_string(c.min_teeth) + " denti)");
  return out;
}

}  // namespace

OrReason<std::string> check_answer(const Wheel& wheel, const WorkshopRequest& request, bool json) {
  const OrReason<Check> got =
      check_wheel(wheel, kTableTooth, {request.span_teeth, request.pin_diameter});
  if (!got) return got.reason();
  return finished_answer(check_json(*got), json, [&] { return check_text(wheel, *got); });
}

}  // namespace ruota
