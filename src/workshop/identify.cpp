#include "workshop/identify.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "maths/trig.h"
#include "workshop/iso_modules.h"
#include "workshop/measures.h"
#include "workshop/ranges.h"
#include "workshop/tooth_sizes.h"

namespace ruota::workshop {

namespace {

// An angle's sines, once for every pitch.
struct Angle {
  const PressureAngle* angle;
  double sin, cos, tan, inv;
};

Angle angle_of(const PressureAngle& a) {
  return {&a, trig::sin(a.radians), trig::cos(a.radians), tangent(a.radians), inv(a.radians)};
}

struct Pitch {
  PitchSystem kind;
  double value, module;
  std::optional<Series> series;
};

std::vector<Pitch> every_pitch() {
  std::vector<Pitch> all;
  for (const SeriesModule& s : kIsoModules)
    all.push_back({PitchSystem::module, s.module, s.module, s.series});
  for (double dp : kDiametralPitches)
    all.push_back({PitchSystem::diametral_pitch, dp, kMmPerInch / dp, std::nullopt});
  return all;
}

double tip_tolerance(double outside) {
  return kTipToleranceMm + kTipToleranceShare * outside;
}

// The reading's 2 cos(90°/z) for an odd count read across, 1 for an even one.
double across_factor(int teeth) {
  return teeth % 2 == 0 ? 1 : trig::cos(kPi / (2.0 * teeth));
}

struct Shift {
  double x = 0;
  std::optional<double> uncertainty;
};

// The shift the spans or else the pins imply for module m at angle a; NaN where the pins cannot
// sit on this wheel's flanks at all.
Shift shift_read(const IdentifyRequest& r, double m, const Angle& a) {
  if (r.span)
    return {shift_of_span(m, r.teeth, r.span->teeth, r.span->length, a.angle->radians),
            r.resolution / (2 * m * a.sin)};
  if (!r.pins) return {};
  const double across = base_diameter(m, r.teeth, a.angle->radians) * across_factor(r.teeth);
  const double cos_phi = across / (r.pins->over - r.pins->diameter);
  if (!(cos_phi > 0 && cos_phi < 1)) return {NAN, std::nullopt};
  const double s =
      thickness_from_pins(m, r.teeth, r.pins->over, r.pins->diameter, a.angle->radians);
  const double sin_phi = std::sqrt(1 - cos_phi * cos_phi);
  return {shift_of_thickness(m, s, a.angle->radians),
          r.resolution * sin_phi / (2 * m * a.sin * across_factor(r.teeth))};
}

double pins_over(int teeth, double m, const Angle& a, double shift, double pin) {
  const double s = m * (kPi / 2 + 2 * shift * a.tan);
  return over_pins(m, teeth, s, pin, a.angle->radians).over;
}

double squared(double v) {
  return v * v;
}

// Every candidate of one pitch at one angle: the span and pins figures are the racks' alike.
void add_candidates(const IdentifyRequest& r, const Identification& id, const Pitch& p,
                    const Angle& a, std::vector<Candidate>& all) {
  const Shift shift = shift_read(r, p.module, a);
  if (!std::isfinite(shift.x)) return;
  Candidate c;
  c.pitch_system = p.kind;
  c.value = p.value;
  c.module = p.module;
  c.series = p.series;
  c.pressure_angle = a.angle;
  c.shift = shift.x;
  c.shift_uncertainty = shift.uncertainty;
  c.shift_in_range = !shift_out_of_range(shift.x);
  c.base_pitch = kPi * p.module * a.cos;
  double sum = 0;
  int n = 0;
  if (id.read_base_pitch) {
    c.readings.span = *id.read_base_pitch - c.base_pitch;
    sum += squared(*c.readings.span / r.resolution), ++n;
  }
  if (r.span && r.pins) {
    c.readings.pins = r.pins->over - pins_over(r.teeth, p.module, a, shift.x, r.pins->diameter);
    sum += squared(*c.readings.pins / r.resolution), ++n;
  }
  for (const BasicRack* rack : {&kIsoRack, &kTableRack}) {
    c.rack = rack;
    c.tip = p.module * (r.teeth + 2 * (rack->addendum + shift.x));
    double all_sum = sum;
    int all_n = n;
    if (id.outside) {
      c.readings.tip = *id.outside - c.tip;
      all_sum += squared(*c.readings.tip / tip_tolerance(*id.outside)), ++all_n;
    }
    c.rms = all_n == 0 ? 0 : std::sqrt(all_sum / all_n);
    all.push_back(c);
  }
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

std::optional<Reason> bad_request(const IdentifyRequest& r) {
  if (auto reason = teeth_out_of_range("the number of teeth", r.teeth)) return reason;
  if (!r.tip && !r.span && !r.pins)
    return refused(Refusal::bad_request,
                   "--identify needs a reading: the outside diameter D, --span or --pins");
  if (!positive_finite(r.resolution) || r.resolution > kMaxDiameterMm)
    return refused(Refusal::out_of_range,
                   "the resolution must be a positive number of mm up to 1000000");
  if (r.tip)
    if (auto reason = reading_out_of_range("the outside diameter", *r.tip)) return reason;
  if (r.odd_across && r.teeth % 2 == 0)
    return refused(Refusal::bad_request,
                   "--odd is for an odd number of teeth: an even count reads across the tips");
  if (r.span)
    if (auto reason = bad_span(*r.span, r.teeth)) return reason;
  if (r.pins) {
    if (auto reason = reading_out_of_range("the pins' diameter", r.pins->diameter)) return reason;
    if (auto reason = reading_out_of_range("the measurement over pins", r.pins->over))
      return reason;
    if (!(r.pins->over > r.pins->diameter))
      return refused(Refusal::bad_request,
                     "the measurement over pins must be larger than the pins' diameter");
  }
  return std::nullopt;
}

// The readings' names in a refusal.
std::string span_name(const SpanReading& s) {
  return "the span W(" + std::to_string(s.teeth) + ")";
}

// The reading of `c` that is worst explained, in its own words, or "" when every reading is
// within kMostResolutions units and the shift in range.
std::string misfit(const IdentifyRequest& r, const Identification& id, const Candidate& c) {
  if (!c.shift_in_range)
    return (r.span ? span_name(*r.span) : std::string("the measurement over pins")) +
           " gives a shift out of -1 to 2";
  double worst = kMostResolutions;
  std::string name;
  const auto weigh = [&](const std::optional<double>& residual, double unit, std::string what) {
    if (residual && std::fabs(*residual) / unit > worst) {
      worst = std::fabs(*residual) / unit;
      name = std::move(what);
    }
  };
  weigh(c.readings.span, r.resolution,
        "the spans' difference W(" + std::to_string(r.span ? r.span->teeth + 1 : 0) + ") - W(" +
            std::to_string(r.span ? r.span->teeth : 0) + ")");
  weigh(c.readings.pins, r.resolution, "the measurement over pins");
  if (id.outside) weigh(c.readings.tip, tip_tolerance(*id.outside), "the outside diameter");
  return name.empty() ? name : name + " is off by more than three resolutions";
}

// The shift in range and every reading within kMostResolutions units: misfit() without words.
bool explains(const IdentifyRequest& r, const Identification& id, const Candidate& c) {
  const auto within = [](const std::optional<double>& residual, double unit) {
    return !residual || std::fabs(*residual) / unit <= kMostResolutions;
  };
  return c.shift_in_range && within(c.readings.span, r.resolution) &&
         within(c.readings.pins, r.resolution) &&
         (!id.outside || within(c.readings.tip, tip_tolerance(*id.outside)));
}

// The candidate the refusal speaks of is the one of least RMS, whatever its shift.
std::optional<Reason> unexplained(const IdentifyRequest& r, const Identification& id,
                                  const std::vector<Candidate>& all) {
  const Candidate* nearest = &all.front();
  for (const Candidate& c : all) {
    if (explains(r, id, c)) return std::nullopt;
    if (c.rms < nearest->rms) nearest = &c;
  }
  const Candidate& best = *nearest;
  return refused(Refusal::out_of_range,
                 "no standard pitch, pressure angle and shift explain the readings: for the "
                 "nearest, " +
                     misfit(r, id, best));
}

bool same_pitch(const Candidate& a, const Candidate& b) {
  return a.module == b.module && a.pressure_angle == b.pressure_angle;
}

// Of the readings not taken, the first that tells `a` from `b` by kTellsApart of its units, in
// the order spans (whose difference no shift changes), tip, pins; else the one that comes
// nearest.
constexpr double kTellsApart = 2;

void choose_next(const IdentifyRequest& r, Identification& id, const Candidate& a,
                 const Candidate& b) {
  double widest = -1;
  const auto offer = [&widest, &id](bool taken, double apart, NextReading which) {
    if (taken || widest >= kTellsApart || !(apart > widest)) return;
    widest = apart;
    id.next = which;
  };
  id.next_span_teeth =
      std::min(usual_span_teeth(r.teeth, a.pressure_angle->radians, a.shift_in_range ? a.shift : 0),
               r.teeth - 2);
  offer(r.span.has_value(), std::fabs(a.base_pitch - b.base_pitch) / r.resolution,
        NextReading::span);
  offer(r.tip.has_value(), std::fabs(a.tip - b.tip) / tip_tolerance(a.tip), NextReading::tip);
  id.next_pin_diameter = kUsualPinPerModule * a.module;
  if (!r.pins) {
    const Angle aa = angle_of(*a.pressure_angle), ab = angle_of(*b.pressure_angle);
    const double ma = pins_over(r.teeth, a.module, aa, a.shift, id.next_pin_diameter);
    const double mb = pins_over(r.teeth, b.module, ab, b.shift, id.next_pin_diameter);
    offer(false, std::isfinite(ma - mb) ? std::fabs(ma - mb) / r.resolution : 0, NextReading::pins);
  }
  if (widest < 0) id.next = NextReading::finer;
}

}  // namespace

double nominal_outside(double module, int teeth, const BasicRack& rack) {
  return tip_diameter(rack, module, teeth);
}

OrReason<Identification> identify(const IdentifyRequest& request) {
  if (auto reason = bad_request(request)) return *reason;
  const int z = request.teeth;
  Identification id;
  id.teeth = z;
  id.resolution = request.resolution;
  id.measured = request.tip;
  if (request.tip) id.outside = request.odd_across ? *request.tip / across_factor(z) : *request.tip;
  id.usual_span_teeth = std::min(usual_span_teeth(z, kAngle20.radians), z - 2);
  if (request.span) id.read_base_pitch = request.span->next_length - request.span->length;

  static const std::vector<Pitch> pitches = every_pitch();
  static const Angle at20 = angle_of(kAngle20), at14_5 = angle_of(kAngle14_5),
                     at25 = angle_of(kAngle25);
  const bool every_angle = request.span || request.pins;
  std::vector<Candidate> all;
  all.reserve(pitches.size() * 6);
  for (const Pitch& p : pitches) {
    add_candidates(request, id, p, at20, all);
    if (!every_angle) continue;
    add_candidates(request, id, p, at14_5, all);
    add_candidates(request, id, p, at25, all);
  }
  // A shift out of range last; the order of the tables breaks ties, so every machine's library
  // sorts alike.
  std::vector<std::size_t> order(all.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  const auto better = [&all](std::size_t a, std::size_t b) {
    const Candidate &x = all[a], &y = all[b];
    if (x.shift_in_range != y.shift_in_range) return x.shift_in_range;
    return x.rms != y.rms ? x.rms < y.rms : a < b;
  };
  const std::size_t shown = std::min(kShownCandidates, all.size());
  std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                    better);
  if (shown == 0)
    return refused(Refusal::out_of_range,
                   "the measurement over pins is too small for pins of that diameter on any "
                   "standard pitch");
  id.candidates.reserve(shown);
  for (std::size_t k = 0; k < shown; ++k) id.candidates.push_back(all[order[k]]);
  const Candidate& best = id.candidates.front();
  if (every_angle)
    if (auto reason = unexplained(request, id, all)) return *reason;

  // The runner-up that matters is the best other pitch or angle: the same one cut by the other
  // rack is told apart by the tip, not by another reading.
  for (std::size_t i = 1; i < id.candidates.size(); ++i) {
    const Candidate& c = id.candidates[i];
    if (same_pitch(c, best)) continue;
    id.ambiguous = c.shift_in_range == best.shift_in_range && c.rms - best.rms < 1;
    if (id.ambiguous) choose_next(request, id, best, c);
    break;
  }
  return id;
}

}  // namespace ruota::workshop
