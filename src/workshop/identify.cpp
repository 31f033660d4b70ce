#include "workshop/identify.h"

#include <algorithm>
#include <cmath>

#include "maths/trig.h"
#include "workshop/measures.h"
#include "workshop/rack.h"
#include "workshop/ranges.h"

namespace ruota::workshop {

namespace {

constexpr double kReadingMm = 0.1, kReadingShare = 0.005;
constexpr double kBasePitchShare = 0.005;

Candidate candidate(PitchSystem pitch_system, double value, double module, Convention convention,
                    std::optional<Series> series, double alpha_deg, double pitch_per_module,
                    int teeth, double outside) {
  Candidate c;
  c.pitch_system = pitch_system;
  c.value = value;
  c.module = module;
  c.convention = convention;
  c.series = series;
  c.pressure_angle_deg = alpha_deg;
  c.outside = pitch_system == PitchSystem::module
                  ? nominal_outside(module, teeth, convention)
                  : kMmPerInch * (teeth + 2 * kIsoRack.addendum) / value;
  c.difference = outside - c.outside;
  c.percent = c.difference / c.outside * 100;
  c.base_pitch = pitch_per_module * module;  // pi m cos a, the cosine once for all
  return c;
}

// Every pitch the wheel may have: 20° under both conventions; with the spans read, the
// standard tooth at 14.5° (the older imperial standard) too (the table's tooth is 20° only).
std::vector<Candidate> every_candidate(int teeth, double outside, bool with_14_5) {
  const double at20 = base_pitch(1, kAngle20.radians), at14_5 = base_pitch(1, kAngle14_5.radians);
  const double deg20 = kAngle20.degrees, deg14_5 = kAngle14_5.degrees;
  std::vector<Candidate> all;
  all.reserve(2 * (2 * kUniModules.size() + kDiametralPitches.size()));
  for (const SeriesModule& s : kUniModules) {
    for (Convention c : {Convention::ruota, Convention::standard})
      all.push_back(candidate(PitchSystem::module, s.module, s.module, c, s.series, deg20, at20,
                              teeth, outside));
    if (with_14_5)
      all.push_back(candidate(PitchSystem::module, s.module, s.module, Convention::standard,
                              s.series, deg14_5, at14_5, teeth, outside));
  }
  for (double dp : kDiametralPitches) {
    const double m = kMmPerInch / dp;
    all.push_back(candidate(PitchSystem::diametral_pitch, dp, m, Convention::standard, std::nullopt,
                            deg20, at20, teeth, outside));
    if (with_14_5)
      all.push_back(candidate(PitchSystem::diametral_pitch, dp, m, Convention::standard,
                              std::nullopt, deg14_5, at14_5, teeth, outside));
  }
  return all;
}

std::optional<Reason> bad_span(const SpanReading& s, int teeth) {
  if (s.teeth < 1 || s.teeth > teeth - 2)
    return refused(Refusal::out_of_range,
                   "the span K must be from 1 to " + std::to_string(teeth - 2) + " teeth");
  for (double length : {s.length, s.next_length})
    if (auto reason = reading_out_of_range("a span", length)) return reason;
  if (!(s.next_length > s.length))
    return refused(Refusal::bad_request, "the span over K + 1 teeth must be longer than over K");
  return std::nullopt;
}

const BasicRack& rack_of(Convention convention) {
  return convention == Convention::ruota ? kTableRack : kIsoRack;
}

}  // namespace

double nominal_outside(double module, int teeth, Convention convention) {
  return tip_diameter(rack_of(convention), module, teeth);
}

OrReason<Identification> identify(const IdentifyRequest& request) {
  const int z = request.teeth;
  if (auto reason = teeth_out_of_range("the number of teeth", z)) return *reason;
  if (auto reason = reading_out_of_range("the outside diameter", request.measured)) return *reason;
  if (request.odd_across && z % 2 == 0)
    return refused(Refusal::bad_request,
                   "--odd is for an odd number of teeth: an even count reads across the tips");
  if (request.span)
    if (auto reason = bad_span(*request.span, z)) return *reason;

  Identification id;
  id.teeth = z;
  id.measured = request.measured;
  id.outside =
      request.odd_across ? request.measured / trig::cos(kPi / (2.0 * z)) : request.measured;
  id.usual_span_teeth = std::min(usual_span_teeth(z, kAngle20.radians), z - 2);
  std::vector<Candidate> all = every_candidate(z, id.outside, request.span.has_value());
  if (request.span) {
    const double pb = request.span->next_length - request.span->length;
    id.read_base_pitch = pb;
    for (Candidate& c : all)
      c.agrees_with_span = std::fabs(c.base_pitch - pb) <= kBasePitchShare * pb;
  }
  // The order of the table breaks ties, so every machine's library sorts alike.
  std::vector<std::size_t> order(all.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  const auto better = [&all](std::size_t a, std::size_t b) {
    const Candidate &x = all[a], &y = all[b];
    if (x.agrees_with_span != y.agrees_with_span) return x.agrees_with_span;
    const double dx = std::fabs(x.difference), dy = std::fabs(y.difference);
    return dx != dy ? dx < dy : a < b;
  };
  const std::size_t shown = std::min(kShownCandidates, all.size());
  std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                    better);
  id.candidates.reserve(shown);
  for (std::size_t k = 0; k < shown; ++k) id.candidates.push_back(all[order[k]]);

  // The runner-up that matters is the best other pitch: the same module under the other tooth
  // convention is the same answer to the question.
  const Candidate& best = id.candidates.front();
  const double reading = kReadingMm + kReadingShare * id.outside;
  for (std::size_t i = 1; i < id.candidates.size(); ++i) {
    const Candidate& c = id.candidates[i];
    if (c.agrees_with_span != best.agrees_with_span) break;
    if (c.module == best.module && c.pressure_angle_deg == best.pressure_angle_deg) continue;
    id.ambiguous = std::fabs(c.outside - best.outside) < reading;
    break;
  }
  return id;
}

}  // namespace ruota::workshop
