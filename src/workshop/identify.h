#pragma once
// "What gear is this?": from the tooth count and a measured outside diameter, the nearest
// standard modules of UNI 6586 (under the table's tooth and the standard full-depth tooth) and
// the common diametral pitches, best first; two span readings W(k), W(k+1) tell apart the ones
// the diameter cannot (metric from imperial, 20° from 14.5°). Lengths in mm.
#include <optional>
#include <vector>

#include "workshop/module_series.h"
#include "workshop/or_reason.h"

namespace ruota::workshop {

enum class PitchSystem { module, diametral_pitch };
// ruota: the results table's tip, DE = (N + 2) M - 0.3 M (rack.h's kTableRack); standard: full
// depth, m (z + 2) (kIsoRack).
enum class Convention { ruota, standard };

struct Candidate {
  PitchSystem pitch_system = PitchSystem::module;
  double value = 0;   // the module (mm) or the diametral pitch (teeth per inch)
  double module = 0;  // mm; 25.4 / DP for a diametral pitch
  Convention convention = Convention::standard;
  std::optional<Series> series;    // UNI 6586's, for a module
  double pressure_angle_deg = 20;  // degrees, as rack.h's PressureAngle writes it
  double outside = 0;              // the nominal outside diameter, mm
  double difference = 0;           // measured minus nominal, mm
  double percent = 0;              // the difference in per cent of the nominal
  double base_pitch = 0;           // pi m cos a, mm: what W(k+1) - W(k) would read
  bool agrees_with_span = true;    // its base pitch is the one read, within half a per cent
};

struct SpanReading {
  int teeth = 0;           // k
  double length = 0;       // W(k), mm
  double next_length = 0;  // W(k + 1), mm
};

struct IdentifyRequest {
  int teeth = 0;
  double measured = 0;      // mm
  bool odd_across = false;  // an odd count read straight across: the reading is D cos(90°/z)
  std::optional<SpanReading> span{};
};

struct Identification {
  int teeth = 0;
  double measured = 0;                // mm, as read
  double outside = 0;                 // mm, the outside diameter the reading stands for
  std::vector<Candidate> candidates;  // the nearest, best first (at most kShownCandidates)
  // The two best are different pitches whose diameters lie nearer each other than a reading
  // tells apart (0.1 mm + 0.5 % of the diameter: calliper, tip wear and runout).
  bool ambiguous = false;
  int usual_span_teeth = 0;  // the k of the spans W(k), W(k + 1) that would tell them apart
  std::optional<double> read_base_pitch;  // W(k + 1) - W(k), mm, when the spans were given
};

inline constexpr std::size_t kShownCandidates = 10;

// The identification: the nearest pitches by the difference of their nominal outside diameter
// from the one read (those that agree with the spans first, when they were read), and whether
// the best two are too near to tell apart. Refused: teeth out of ranges.h's range, a reading or
// a span that is not a positive number of mm up to its largest diameter, or a span K not from 1
// to z - 2 (out_of_range); --odd with an even count, a span over K + 1 teeth not longer than
// over K (bad_request). The nominal diameters are the tooth conventions' (rack.h), the base
// pitches pi m cos a (measures.h). 20 teeth read as 44.1 mm: module 2 under the standard tooth
// first, 44 mm, 0.1 mm (0.23 %) under the reading.
OrReason<Identification> identify(const IdentifyRequest& request);

// The nominal outside diameter of `teeth` teeth of module `module` under `convention`, mm:
// 43.4 mm for module 2, 20 teeth under the table's tooth, 44 mm under the standard one.
double nominal_outside(double module, int teeth, Convention convention);

}  // namespace ruota::workshop
