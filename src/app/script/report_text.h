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

// "%.*f" and "%+.*f": 44.929 to 3 decimals is "44.929", "+44.929".
std::string fixed(double v, int decimals);
std::string signed_fixed(double v, int decimals);
// "44.929 mm", three decimals.
std::string mm(double v);
// The shortest decimal that reads back as `v`, as the JSON writes it: "2", "0.4".
std::string shortest(double v);
// "  LABEL" padded to the column of the figures (40), the figure and a line end.
std::string row(const std::string& label, const std::string& figure);

}  // namespace report

}  // namespace ruota
