// --identify: the identification as JSON and as text, side by side.
#include <cmath>

#include "script/report_text.h"
#include "script/workshop_report.h"
#include "workshop/identify.h"
#include "workshop/rack.h"

namespace ruota {

namespace {

using namespace workshop;
using report::fixed;
using report::mm;
using report::row;
using report::shortest;
using report::signed_fixed;

void number_or_null(json::Object& o, const char* name, const std::optional<double>& v) {
  if (v)
    o.number(name, *v);
  else
    o.null(name);
}

const char* next_name(NextReading next) {
  switch (next) {
    case NextReading::span:
      return "span";
    case NextReading::tip:
      return "tip";
    case NextReading::pins:
      return "pins";
    case NextReading::finer:
      return "finer";
    case NextReading::none:
      break;
  }
  return "";
}

void candidate_json(json::Object& k, const Candidate& c) {
  k.text("system", c.pitch_system == PitchSystem::module ? "module" : "diametral_pitch");
  k.number("value", c.value);
  k.number("module", c.module);
  k.text("rack", c.rack->name);
  if (c.series)
    k.text("series", series_name(*c.series));
  else
    k.null("series");
  k.number("pressure_angle", c.pressure_angle->degrees);
  k.number("shift", c.shift);
  number_or_null(k, "shift_uncertainty", c.shift_uncertainty);
  k.flag("shift_in_range", c.shift_in_range);
  k.number("tip", c.tip);
  // The tip again under its older names, with the tip's residual and its share of the tip.
  k.number("outside", c.tip);
  number_or_null(k, "difference", c.readings.tip);
  number_or_null(
      k, "percent",
      c.readings.tip ? std::optional<double>(*c.readings.tip / c.tip * 100) : std::nullopt);
  k.number("base_pitch", c.base_pitch);
  {
    json::Object r(k.field("readings"));
    number_or_null(r, "tip", c.readings.tip);
    number_or_null(r, "span", c.readings.span);
    number_or_null(r, "pins", c.readings.pins);
  }
  k.number("rms", c.rms);
}

void next_json(json::Object& o, const Identification& id) {
  if (id.next == NextReading::none) {
    o.null("next");
    return;
  }
  json::Object n(o.field("next"));
  n.text("measure", next_name(id.next));
  if (id.next == NextReading::span) n.integer("teeth", id.next_span_teeth);
  if (id.next == NextReading::pins) n.number("diameter", id.next_pin_diameter);
}

json::Text identify_json(const Identification& id, const IdentifyRequest& request) {
  json::Text out;
  {
    json::Object o(out);
    o.integer("teeth", id.teeth);
    number_or_null(o, "measured", id.measured);
    number_or_null(o, "outside", id.outside);
    o.number("resolution", id.resolution);
    {
      json::Array candidates(o.field("candidates"));
      for (const Candidate& c : id.candidates) {
        json::Object k(candidates.next());
        candidate_json(k, c);
      }
    }
    o.flag("ambiguous", id.ambiguous);
    next_json(o, id);
    o.integer("usual_span_teeth", id.usual_span_teeth);
    if (request.span) {
      json::Object s(o.field("span"));
      s.integer("teeth", request.span->teeth);
      s.number("length", request.span->length);
      s.number("next_length", request.span->next_length);
      s.number("base_pitch", *id.read_base_pitch);
    } else {
      o.null("span");
    }
    if (request.pins) {
      json::Object p(o.field("pins"));
      p.number("diameter", request.pins->diameter);
      p.number("over", request.pins->over);
    } else {
      o.null("pins");
    }
  }
  return out;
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

bool in_inches(const Candidate& c) {
  return c.pitch_system == PitchSystem::diametral_pitch;
}

std::string candidate_name(const Candidate& c) {
  std::string name =
      c.pitch_system == PitchSystem::module
          ? "modulo " + shortest(c.value) + " (" + series_label(*c.series) + ")"
          : "passo diametrale " + shortest(c.value) + " (modulo " + fixed(c.module, 4) + ")";
  name += c.rack == &kTableRack ? ", dente della tabella" : ", dentiera ISO 53";
  return name + ", " + shortest(c.pressure_angle->degrees) + "\u00B0";
}

std::string candidate_lines(const Candidate& c, std::size_t place) {
  const bool inches = in_inches(c);
  std::string out = "  " + std::to_string(place) + ". " + candidate_name(c) + '\n';
  // Only spans or pins give a shift: the tip alone is read as an unshifted wheel's.
  std::string figures = "      ";
  if (c.shift_uncertainty) {
    figures += "spostamento " + signed_fixed(c.shift, 3) + " \u00B1 " +
               fixed(*c.shift_uncertainty, 3) + (c.shift_in_range ? "" : " FUORI CAMPO") + ", ";
  }
  figures += "diametro di testa " + mm(c.tip, inches) + ", RMS " + fixed(c.rms, 2) + '\n';
  out += figures;
  std::string residuals;
  const auto add = [&residuals, inches](const char* what, const std::optional<double>& r) {
    if (!r) return;
    residuals +=
        (residuals.empty() ? "" : ", ") + std::string(what) + " " + report::signed_mm(*r, inches);
  };
  add("testa", c.readings.tip);
  add("passo di base", c.readings.span);
  add("rulli", c.readings.pins);
  if (!residuals.empty()) out += "      scarti: " + residuals + '\n';
  return out;
}

std::string next_lines(const Identification& id) {
  const std::string first =
      "\n  I primi due sono troppo vicini perch\u00E9 le letture li distinguano: ";
  switch (id.next) {
    case NextReading::span:
      return first + "misurare la\n  quota W su " + std::to_string(id.next_span_teeth) + " e su " +
             std::to_string(id.next_span_teeth + 1) +
             " denti; la differenza \u00E8 il passo di base (--span K:WK:WK1).\n";
    case NextReading::tip:
      return first + "misurare il\n  diametro esterno (D).\n";
    case NextReading::pins:
      return first + "misurare la\n  quota su due rulli da " + mm(id.next_pin_diameter) +
             " (--pins D:M).\n";
    case NextReading::finer:
      return first + "leggere\n  di nuovo, con una risoluzione pi\u00F9 fine (--resolution).\n";
    case NextReading::none:
      break;
  }
  return "";
}

std::string identify_text(const Identification& id, const IdentifyRequest& request) {
  std::string out = "IDENTIFICAZIONE DELLA RUOTA\n";
  out += row("Numero dei denti", std::to_string(id.teeth));
  if (id.measured) out += row("Diametro esterno misurato", mm(*id.measured));
  if (request.odd_across) out += row("Diametro esterno (letto di traverso)", mm(*id.outside));
  if (request.span) {
    out += row("Quota W su " + std::to_string(request.span->teeth) + " denti",
               mm(request.span->length));
    out += row("Quota W su " + std::to_string(request.span->teeth + 1) + " denti",
               mm(request.span->next_length));
    out += row("Passo di base letto", mm(*id.read_base_pitch));
  }
  if (request.pins)
    out += row("Quota su due rulli da " + mm(request.pins->diameter), mm(request.pins->over));
  if (request.span || request.pins) out += row("Risoluzione", mm(id.resolution));
  out += "\n  Dal pi\u00F9 vicino (RMS degli scarti, in risoluzioni; la testa in tolleranze):\n";
  for (std::size_t i = 0; i < id.candidates.size(); ++i)
    out += candidate_lines(id.candidates[i], i + 1);
  if (id.ambiguous) out += next_lines(id);
  return out;
}

}  // namespace

workshop::IdentifyRequest identify_request(const WorkshopRequest& request) {
  IdentifyRequest r;
  r.teeth = request.teeth;
  r.tip = request.outside;
  r.odd_across = request.odd;
  r.resolution = request.resolution;
  if (request.span_teeth)
    r.span = SpanReading{*request.span_teeth, request.span_length, request.next_span_length};
  if (request.pin_diameter && request.measured_pins)
    r.pins = PinsReading{*request.pin_diameter, *request.measured_pins};
  return r;
}

OrReason<std::string> identify_answer(const WorkshopRequest& request, bool json) {
  const IdentifyRequest r = identify_request(request);
  const OrReason<Identification> got = identify(r);
  if (!got) return got.reason();
  return finished_answer(identify_json(*got, r), json, [&] { return identify_text(*got, r); });
}

}  // namespace ruota
