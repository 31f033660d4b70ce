#pragma once
// The wheel of the results table as the workshop sees it: the stored floats of RUOTA widened to
// double, the tooth count whole. Every workshop figure (identify, check, mate, outline) starts
// from one of these, so a wheel travels as one value, never as loose numbers.
#include <optional>
#include <string>

#include "gear/ruota.h"

namespace ruota {

constexpr int kMinWholeTeeth = 5;
constexpr int kMaxWholeTeeth = 10000;

struct Wheel {
  int teeth = 0;                // N
  double module = 0;            // M, mm
  double pitch = 0;             // P, mm
  double pitch_diameter = 0;    // DP, mm
  double outside_diameter = 0;  // DE, mm: the table's tip, (N + 2) M - 0.3 M
  double root_diameter = 0;     // DI, mm
  double addendum() const { return (outside_diameter - pitch_diameter) / 2; }
};

// The wheel of `r`, or why it is none: no calculation done, N not a whole number from
// kMinWholeTeeth to kMaxWholeTeeth, or a value that is not a positive finite number. The reason
// is one line of English without a full stop, for ruota-script's messages.
struct WheelOrReason {
  std::optional<Wheel> wheel;
  std::string reason;
};
WheelOrReason whole_wheel(const RUOTA& r);

}  // namespace ruota
