// --identify: the identification as JSON and as text, side by side.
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

json::Text identify_json(const Identification& id, const IdentifyRequest& request) {
  json::Text out;
  {
    json::Object o(out);
    o.integer("teeth", id.teeth);
    o.number("measured", id.measured);
    o.number("outside", id.outside);
    {
      json::Array candidates(o.field("candidates"));
      for (const Candidate& c : id.candidates) {
        json::Object k(candidates.next());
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
    }
    o.flag("ambiguous", id.ambiguous);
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

std::string candidate_name(const Candidate& c) {
  std::string name =
      c.pitch_system == PitchSystem::module
          ? "modulo " + shortest(c.value) + " (" + series_label(*c.series) + ")"
          : "passo diametrale " + shortest(c.value) + " (modulo " + fixed(c.module, 4) + ")";
  name += c.convention == Convention::ruota ? ", dente della tabella" : ", dente normale";
  if (c.pressure_angle_deg != kAngle20.degrees) name += ", " + shortest(c.pressure_angle_deg) + "°";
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

}  // namespace

OrReason<std::string> identify_answer(const WorkshopRequest& request, bool json) {
  IdentifyRequest r;
  r.teeth = request.teeth;
  r.measured = request.outside;
  r.odd_across = request.odd;
  if (request.span_teeth)
    r.span = SpanReading{*request.span_teeth, request.span_length, request.next_span_length};
  const OrReason<Identification> got = identify(r);
  if (!got) return got.reason();
  return finished_answer(identify_json(*got, r), json, [&] { return identify_text(*got, r); });
}

}  // namespace ruota
