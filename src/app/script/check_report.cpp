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

// The shift and thickness deviation a reading implies; null when it was not read.
void implied_fields(json::Object& o, const std::optional<Implied>& implied) {
  if (implied) {
    o.number("shift", implied->shift);
    o.number("thickness_deviation", implied->thickness_deviation);
  } else {
    o.null("shift");
    o.null("thickness_deviation");
  }
}

// [upper, lower], or null without an allowance.
void limits_field(json::Object& o, const std::optional<Limits>& limits) {
  if (!limits) {
    o.null("limits");
    return;
  }
  json::Array a(o.field("limits"));
  a.number(limits->upper);
  a.number(limits->lower);
}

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
      implied_fields(s, c.span_implied);
      limits_field(s, c.span_limits);
    }
    {
      json::Object p(o.field("pins"));
      p.number("diameter", c.pin_diameter);
      p.number("over", c.over_pins);
      p.number("contact_diameter", c.pin_contact_diameter);
      p.number("outer_diameter", c.pins_outer_diameter);
      p.number("pitch_circle_pin", c.pitch_circle_pin);
      implied_fields(p, c.pins_implied);
      limits_field(p, c.pins_limits);
    }
    {
      json::Object h(o.field("chordal"));
      h.number("thickness", c.chordal_thickness);
      h.number("height", c.chordal_height);
      limits_field(h, c.chordal_limits);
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

// The shift and thickness deviation a reading implies, and its limits.
std::string reading_rows(const std::optional<Implied>& implied, const std::optional<Limits>& limits,
                         bool inches) {
  std::string out;
  if (implied)
    out += row("  letta: spostamento", report::signed_fixed(implied->shift, 3) + ", spessore " +
                                           report::signed_mm(implied->thickness_deviation, inches));
  if (limits) out += row("  limiti", mm(limits->upper, inches) + " / " + mm(limits->lower, inches));
  return out;
}

std::string check_text(const Wheel& w, const Check& c, std::optional<double> diametral_pitch) {
  const bool inches = diametral_pitch.has_value();
  std::string out = "CONTROLLO DELLA RUOTA\n";
  out += row("Numero dei denti", std::to_string(w.teeth));
  if (inches) out += row("Passo diametrale", shortest(*diametral_pitch));
  out += row("Modulo", inches ? fixed(w.module, 4) : report::module_figure(w.module));
  out += report::tooth_rows(c.tooth);
  out += report::size_rows(c.sizes, inches);
  out += row("Passo di base", mm(c.base_pitch, inches));
  out += row("Quota W su " + std::to_string(c.span_teeth) + " denti", mm(c.span, inches));
  out += row("  tocca i fianchi al diametro",
             mm(c.span_contact_diameter, inches) + (c.span_on_flanks ? "" : "  FUORI DAI FIANCHI"));
  out += reading_rows(c.span_implied, c.span_limits, inches);
  out += row("Quota su due rulli da " + fixed(c.pin_diameter, inches ? 4 : 3) + " mm",
             mm(c.over_pins, inches));
  out += row("  i rulli toccano al diametro", mm(c.pin_contact_diameter, inches));
  out += reading_rows(c.pins_implied, c.pins_limits, inches);
  out += row("Spessore cordale", mm(c.chordal_thickness, inches));
  out += reading_rows(std::nullopt, c.chordal_limits, inches);
  out += row("Altezza cordale", mm(c.chordal_height, inches));
  out += row("Sottotaglio", std::string(c.undercut ? "s\u00EC" : "no") + " (spostamento minimo " +
                                report::signed_fixed(c.sizes.least_shift, 3) + ")");
  if (c.bore > 0) out += row("Foro", mm(c.bore, inches));
  for (CheckWarning warning : c.warnings) out += "  ATTENZIONE: " + warning_label(warning) + '\n';
  if (warned(c, CheckWarning::pins_below_tips))
    out += row("  rulli consigliati", mm(c.pitch_circle_pin, inches));  // near the pitch circle
  return out;
}

}  // namespace

OrReason<Check> check_of(const NamedWheel& named, const WorkshopRequest& request) {
  return check_wheel(named.wheel, named.tooth,
                     {request.span_teeth, request.pin_diameter, request.bore.value_or(0),
                      request.measured_span, request.measured_pins, request.allowance});
}

OrReason<std::string> check_answer(const NamedWheel& named, const WorkshopRequest& request,
                                   bool json, std::optional<double> diametral_pitch) {
  const OrReason<Check> got = check_of(named, request);
  if (!got) return got.reason();
  return finished_answer(check_json(*got), json,
                         [&] { return check_text(named.wheel, *got, diametral_pitch); });
}

}  // namespace ruota
