#pragma once
// "What gear is this?": from the tooth count and what a calliper read on the wheel (the tip
// diameter, two spans W(k) and W(k + 1), a measurement over two pins) the standard pitches that
// explain the readings best: every module of iso_modules.h and diametral pitch of
// module_series.h, at 20° (and 14.5° and 25° when spans or pins were read), cut by ISO's rack
// or the table's, each with the profile shift its span or pins imply. Lengths in mm.
#include <optional>
#include <vector>

#include "workshop/module_series.h"
#include "workshop/or_reason.h"
#include "workshop/rack.h"

namespace ruota::workshop {

enum class PitchSystem { module, diametral_pitch };

// A calliper's or micrometer's least step, mm, when none is given.
inline constexpr double kDefaultResolutionMm = 0.02;
// A tip reading's tolerance: 0.1 mm + 0.5 % of the diameter (the calliper, tip wear, runout,
// and a tip cut short for a pair, up to 2km less).
inline constexpr double kTipToleranceMm = 0.1, kTipToleranceShare = 0.005;
// Readings that no candidate explains within this many resolutions are refused.
inline constexpr double kMostResolutions = 3;

struct SpanReading {
  int teeth = 0;           // k
  double length = 0;       // W(k), mm
  double next_length = 0;  // W(k + 1), mm
};

struct PinsReading {
  double diameter = 0;  // the pins' (or balls'), mm
  double over = 0;      // M, mm
};

struct IdentifyRequest {
  int teeth = 0;
  std::optional<double> tip;  // the outside diameter read, mm
  bool odd_across = false;    // an odd count read straight across: the reading is D cos(90°/z)
  std::optional<SpanReading> span{};
  std::optional<PinsReading> pins{};
  double resolution = kDefaultResolutionMm;  // mm, of the spans and the pins
};

// How far each reading lies from what the candidate predicts, mm (reading minus prediction);
// none where it was not read, or where it gave the shift.
struct Residuals {
  std::optional<double> tip;   // the outside diameter
  std::optional<double> span;  // W(k + 1) - W(k) against the base pitch pi m cos a
  std::optional<double> pins;  // M against the M of the shift the spans gave
};

struct Candidate {
  PitchSystem pitch_system = PitchSystem::module;
  double value = 0;   // the module (mm) or the diametral pitch (teeth per inch)
  double module = 0;  // mm; 25.4 / DP for a diametral pitch
  const BasicRack* rack = &kIsoRack;
  std::optional<Series> series;                     // for a module
  const PressureAngle* pressure_angle = &kAngle20;  // as rack.h writes it
  // x, in modules: from W(k) when spans were read, else from the pins, else 0 (not read).
  double shift = 0;
  // What one resolution of the reading that gave the shift moves it by: dW / (2 m sin a) for
  // the span; dM sin(phi) / (2 m sin a), times 1 / cos(90°/z) for an odd count, for the pins.
  std::optional<double> shift_uncertainty;
  bool shift_in_range = true;  // from kMinShift to kMaxShift (ranges.h)
  double tip = 0;              // d + 2m(ha* + x), mm, without any tip shortening
  double base_pitch = 0;       // pi m cos a, mm
  Residuals readings;
  // The root mean square of the residuals, each in its reading's unit: the resolution for the
  // spans and pins, the tip's tolerance for the tip.
  double rms = 0;
};

// The reading that would tell the two best candidates apart.
enum class NextReading {
  none,   // they are told apart already
  span,   // W(k) and W(k + 1) over next_span_teeth
  tip,    // the outside diameter
  pins,   // over two pins of next_pin_diameter
  finer,  // every kind was read: read again, finer
};

struct Identification {
  int teeth = 0;
  std::optional<double> measured;     // mm, as read
  std::optional<double> outside;      // mm, the outside diameter the reading stands for
  double resolution = 0;              // mm
  std::vector<Candidate> candidates;  // the best, best first (at most kShownCandidates)
  // The two best different pitches (or angles) explain the readings about as well as the
  // resolution can tell: their RMS less than one unit apart.
  bool ambiguous = false;
  NextReading next = NextReading::none;
  int usual_span_teeth = 0;               // the usual k at 20° for the count
  int next_span_teeth = 0;                // the k to read W(k), W(k + 1) at, for NextReading::span
  double next_pin_diameter = 0;           // mm, 1.728 m of the best, for NextReading::pins
  std::optional<double> read_base_pitch;  // W(k + 1) - W(k), mm, when the spans were given
};

inline constexpr std::size_t kShownCandidates = 10;

// The identification: the candidates ranked by the RMS of their residuals (a shift out of range
// last), and whether the best two different pitches are too near to tell apart. Refused
// (out_of_range): teeth out of ranges.h's range, a reading that is not a positive number of mm
// up to its largest diameter, a span K not from 1 to z - 2, a resolution that is not a positive
// number; (bad_request) no reading at all, --odd with an even count, a span over K + 1 teeth not
// longer than over K; with spans or pins, readings that no candidate explains with a shift in
// range and every residual within kMostResolutions units (out_of_range, naming the reading).
// 20 teeth read as 44.1 mm: module 2 with ISO's rack first, 44 mm, 0.1 mm under the reading.
OrReason<Identification> identify(const IdentifyRequest& request);

// The outside diameter of `teeth` teeth of `module` mm, unshifted, cut by `rack`, mm: 43.4 mm for
// module 2, 20 teeth by the table's rack, 44 mm by ISO's.
double nominal_outside(double module, int teeth, const BasicRack& rack);

}  // namespace ruota::workshop
