#include "script/workshop_report.h"

#include <cstdio>

#include "results/mate_table.h"
#include "script/json_object.h"
#include "script/json_text.h"
#include "script/warning_labels.h"
#include "workshop/check.h"
#include "workshop/identify.h"
#include "workshop/mate.h"
#include "workshop/ranges.h"
#include "workshop/wheel.h"

namespace ruota {

namespace {

using namespace workshop;

WorkshopAnswer refused(std::string reason) {
  return {false, {}, std::move(reason)};
}

// --- JSON ---------------------------------------------------------------------------------------

using json::Object;

json::Text identify_json(const Identification& id, const IdentifyRequest& request) {
  json::Text out;
  {
    Object o(out);
    o.whole("teeth", id.teeth);
    o.number("measured", id.measured);
    o.number("outside", id.outside);
    o.field("candidates").out += '[';
    for (const Candidate& c : id.candidates) {
      json::comma_in_array(out);
      Object k(out);
      k.text("system", c.pitch_system == PitchSystem::module ? "module" : "diametral_pitch");
      k.number("value", c.value);
      k.number("module", c.module);
      k.text("convention", c.convention == Convention::ruota ? "ruota" : "standard");
      if (c.series)
        k.text("series", series_name(*c.series));
      else
        k.null("series");
      k.number("pressure_angle", c.pressure_angle_deg);
      k.number("outside", c.outside);
      k.number("difference", c.difference);
      k.number("percent", c.percent);
      k.number("base_pitch", c.base_pitch);
      k.flag("agrees_with_span", c.agrees_with_span);
    }
    out.out += ']';
    o.flag("ambiguous", id.ambiguous);
    o.whole("usual_span_teeth", id.usual_span_teeth);
    if (request.span) {
      Object s(o.field("span"));
      s.whole("teeth", request.span->teeth);
      s.number("length", request.span->length);
      s.number("next_length", request.span->next_length);
      s.number("base_pitch", *id.read_base_pitch);
    } else {
      o.null("span");
    }
  }
  return out;
}

json::Text check_json(const Check& c) {
  json::Text out;
  {
    Object o(out);
    o.number("base_diameter", c.base_diameter);
    o.number("base_pitch", c.base_pitch);
    {
      Object s(o.field("span"));
      s.whole("teeth", c.span_teeth);
      s.number("length", c.span);
      s.number("contact_diameter", c.span_contact_diameter);
      s.flag("on_flanks", c.span_on_flanks);
    }
    {
      Object p(o.field("pins"));
      p.number("diameter", c.pin_diameter);
      p.number("over", c.over_pins);
      p.number("contact_diameter", c.pin_contact_diameter);
    }
    {
      Object h(o.field("chordal"));
      h.number("thickness", c.chordal_thickness);
      h.number("height", c.chordal_height);
    }
    o.flag("undercut", c.undercut);
    o.whole("min_teeth", c.min_teeth);
  }
  return out;
}

json::Text mate_json(const Mate& m) {
  json::Text out;
  {
    Object o(out);
    o.flag("internal", m.internal);
    o.number("ratio", m.ratio);
    o.number("centre_distance", m.centre_distance);
    o.number("contact_ratio", m.contact_ratio);
    {
      Object w(o.field("mate"));
      w.stored("N", m.wheel.N);
      w.stored("M", m.wheel.M);
      w.stored("DP", m.wheel.DP);
      w.stored("DE", m.wheel.DE);
      w.stored("DI", m.wheel.DI);
    }
    o.field("rpm").out += '[';
    for (const MateRevolutions& r : m.revolutions) {
      json::comma_in_array(out);
      Object row(out);
      row.text("pairing", r.row.pairing);
      row.whole("m_per_s", r.row.metres_per_second);
      row.stored("wheel", r.row.wheel_rpm);
      row.number("mate", r.mate_rpm);
    }
    out.out += ']';
    o.field("warnings").out += '[';
    for (MateWarning w : m.warnings) {
      json::comma_in_array(out);
      json::append_string(out.out, warning_label(w).code);
    }
    out.out += ']';
  }
  return out;
}

// The JSON is made for a text answer too, since its numbers hold every figure the text computes:
// a figure that is not finite refuses both alike, before anything is written.
template <class MakeText>
WorkshopAnswer answer(const json::Text& figures, bool json, MakeText text) {
  if (!figures.finite) return refused("a figure of the answer is not a finite number");
  return {true, json ? figures.out + '\n' : text(), {}};
}

// --- Text ---------------------------------------------------------------------------------------

std::string fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}

std::string signed_fixed(double v, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%+.*f", decimals, v);
  return text;
}

// A label padded to the column of the figures.
std::string row(const std::string& label, const std::string& figure) {
  std::string out = "  " + label;
  if (out.size() < 40) out.append(40 - out.size(), ' ');
  return out + figure + '\n';
}

std::string mm(double v) {
  return fixed(v, 3) + " mm";
}

const char* series_label(Series s) {
  switch (s) {
    case Series::fine:
      return "fine";
    case Series::preferred:
      return "preferenziale";
    case Series::non_preferred:
      return "non preferenziale";
  }
  return "";
}

std::string shortest(double v) {
  std::string out;
  json::append_double(out, v);
  return out;
}

std::string candidate_name(const Candidate& c) {
  std::string name =
      c.pitch_system == PitchSystem::module
          ? "modulo " + shortest(c.value) + " (" + series_label(*c.series) + ")"
          : "passo diametrale " + shortest(c.value) + " (modulo " + fixed(c.module, 4) + ")";
  name += c.convention == Convention::ruota ? ", dente della tabella" : ", dente normale";
  if (c.pressure_angle_deg != 20) name += ", 14.5°";
  return name;
}

std::string identify_text(const Identification& id, const IdentifyRequest& request) {
  std::string out = "IDENTIFICAZIONE DELLA RUOTA\n";
  out += row("Numero dei denti", std::to_string(id.teeth));
  out += row("Diametro esterno misurato", mm(id.measured));
  if (request.odd_across) out += row("Diametro esterno (letto di traverso)", mm(id.outside));
  if (request.span) {
    out += row("Quota W su " + std::to_string(request.span->teeth) + " denti",
               mm(request.span->length));
    out += row("Quota W su " + std::to_string(request.span->teeth + 1) + " denti",
               mm(request.span->next_length));
    out += row("Passo di base letto", mm(*id.read_base_pitch));
  }
  out += "\n  Dal più vicino:            diametro esterno    differenza\n";
  for (const Candidate& c : id.candidates) {
    std::string line = "  " + candidate_name(c);
    if (request.span && !c.agrees_with_span) line += " [passo di base diverso]";
    out += line + '\n';
    out += "      " + fixed(c.outside, 3) + " mm   " + signed_fixed(c.difference, 3) + " mm (" +
           signed_fixed(c.percent, 2) + " %)   passo di base " + fixed(c.base_pitch, 3) + " mm\n";
  }
  if (id.ambiguous) {
    out += "\n  I primi due sono troppo vicini perché il diametro li distingua: misurare la\n";
    out += "  quota W su " + std::to_string(id.usual_span_teeth) + " e su " +
           std::to_string(id.usual_span_teeth + 1) +
           " denti; la differenza è il passo di base (--span K:WK:WK1).\n";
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

std::string mate_text(const Wheel& w, const Mate& m) {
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
  for (const MateRevolutions& r : m.revolutions) {
    std::string line = "  " + std::string(r.row.pairing) + " (" +
                       std::to_string(r.row.metres_per_second) + " m/s)";
    if (line.size() < 38) line.append(38 - line.size(), ' ');
    char figures[64];
    std::snprintf(figures, sizeof figures, "%10.1f%12.1f\n", static_cast<double>(r.row.wheel_rpm),
                  r.mate_rpm);
    out += line + figures;
  }
  for (MateWarning warning : m.warnings)
    out += std::string("  ATTENZIONE: ") + warning_label(warning).label + '\n';
  return out;
}

}  // namespace

WorkshopAnswer identify_answer(const WorkshopRequest& request, bool json) {
  IdentifyRequest r;
  r.teeth = request.teeth;
  r.measured = request.outside;
  r.odd_across = request.odd;
  if (request.span_teeth)
    r.span = SpanReading{*request.span_teeth, request.span_length, request.next_span_length};
  const IdentificationOrReason got = identify(r);
  if (!got.identification) return refused(got.reason);
  const Identification& id = *got.identification;
  return answer(identify_json(id, r), json, [&] { return identify_text(id, r); });
}

WorkshopAnswer wheel_answer(const WorkshopRequest& request, const RUOTA& table, bool json) {
  const WheelOrReason wheel = whole_wheel(table);
  if (!wheel.wheel) return refused(wheel.reason);
  const Wheel& w = *wheel.wheel;
  if (auto reason = module_out_of_range(w.module)) return refused(*reason);
  if (request.kind == WorkshopRequest::Kind::check) {
    const CheckOrReason got = check_wheel(w, {request.span_teeth, request.pin_diameter});
    if (!got.check) return refused(got.reason);
    return answer(check_json(*got.check), json, [&] { return check_text(w, *got.check); });
  }
  if (auto reason = bad_mate_teeth(w, request.mate_teeth, request.internal))
    return refused(*reason);
  const Mate m = mate_wheel(w, mate_table_wheel(table.M, request.mate_teeth, request.internal),
                            request.internal, table_revolutions(table));
  WorkshopAnswer a = answer(mate_json(m), json, [&] { return mate_text(w, m); });
  if (a.ok) a.warnings = m.warnings;
  return a;
}

}  // namespace ruota
