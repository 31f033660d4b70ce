#include "workshop/wheel.h"

#include <cmath>

namespace ruota {

namespace {

bool positive_finite(float v) {
  return std::isfinite(v) && v > 0;
}

WheelOrReason none(std::string reason) {
  return {std::nullopt, std::move(reason)};
}

}  // namespace

WheelOrReason whole_wheel(const RUOTA& r) {
  // The results table writes DI; a run that never reached it computed no wheel.
  if (r.N == 0 && r.M == 0 && r.DE == 0 && r.DP == 0) return none("the keys computed no wheel");
  if (r.DI == 0 && r.H == 0) return none("the keys did not reach the results table");
  if (!positive_finite(r.N) || r.N != std::floor(r.N) || r.N < kMinWholeTeeth ||
      r.N > kMaxWholeTeeth)
    return none("the number of teeth is not a whole number from " + std::to_string(kMinWholeTeeth) +
                " to " + std::to_string(kMaxWholeTeeth));
  for (float v : {r.M, r.P, r.DP, r.DE, r.DI})
    if (!positive_finite(v)) return none("a quantity of the wheel is not a positive finite number");
  Wheel w;
  w.teeth = static_cast<int>(r.N);
  w.module = r.M;
  w.pitch = r.P;
  w.pitch_diameter = r.DP;
  w.outside_diameter = r.DE;
  w.root_diameter = r.DI;
  return {w, {}};
}

}  // namespace ruota
