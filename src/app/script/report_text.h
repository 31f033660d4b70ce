#pragma once
// What the workshop's answers are written with, whatever the mode: the one rule that an answer
// with a figure that is not finite is written neither as JSON nor as text, and the pieces of the
// text (fixed decimals, rows padded to the column of the figures).
#include <string>
#include <utility>

#include "script/json_object.h"
#include "workshop/or_reason.h"

namespace ruota {

// The JSON `figures` with its line end, or with json false the text `make_text` gives. The
// JSON is made for a text answer too, since its numbers hold every figure the text computes:
// a figure that is not finite refuses both alike (not_finite), before anything is written.
template <class MakeText>
workshop::OrReason<std::string> finished_answer(json::Text figures, bool json, MakeText make_text) {
  if (!figures.finite)
    return workshop::refused(workshop::Refusal::not_finite,
                             "a figure of the answer is not a finite number");
  if (json) return std::move(figures.out) + '\n';
  return make_text();
}

namespace report {

// "%.*f" and "%+.*f": 44.929 to 3 decimals is "44.929", "+44.929"; what rounds to 0 is "+0.000".
std::string fixed(double v, int decimals);
std::string signed_fixed(double v, int decimals);
// "44.929 mm", three decimals.
std::string mm(double v);
// The same, or for a wheel named in diametral pitch ("inches") four decimals beside the inches to
// four: "44.9293 mm (1.7689 in)".
std::string mm(double v, bool inches);
// With its sign: "+0.100 mm".
std::string signed_mm(double v, bool inches = false);
// A module as it was given: a float of the results table as the shortest decimal that reads back
// as that float ("2.1166667", not the double's "2.116666793823242"), any other the double's.
std::string module_figure(double v);
// An angle in degrees, four decimals and the degree sign: "20.0000°".
std::string degrees(double v);
// The shortest decimal that reads back as `v`, as the JSON writes it: "2", "0.4".
std::string shortest(double v);
// "  LABEL" padded to the column of the figures (40), the figure and a line end.
std::string row(const std::string& label, const std::string& figure);

}  // namespace report

}  // namespace ruota
