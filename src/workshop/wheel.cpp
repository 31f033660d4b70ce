#include "workshop/wheel.h"

#include <cmath>

#include "workshop/ranges.h"

namespace ruota::workshop {

OrReason<Wheel> wheel_of(const RUOTA& r) {
  // The results table writes DI; a run that never reached it computed no wheel.
  if (r.N == 0 && r.M == 0 && r.DE == 0 && r.DP == 0)
    return refused(Refusal::no_wheel, "the keys computed no wheel");
  if (r.DI == 0 && r.H == 0)
    return refused(Refusal::no_wheel, "the keys did not reach the results table");
  if (!positive_finite(r.N) || r.N != std::floor(r.N) || r.N < kMinTeeth || r.N > kMaxTeeth)
    return refused(Refusal::no_wheel, "the number of teeth is not " + teeth_range());
  for (float v : {r.M, r.P, r.DP, r.DE, r.DI})
    if (!positive_finite(v))
      return refused(Refusal::no_wheel, "a quantity of the wheel is not a positive finite number");
  Wheel w;
  w.teeth = static_cast<int>(r.N);
  w.module = r.M;
  w.pitch = r.P;
  w.pitch_diameter = r.DP;
  w.outside_diameter = r.DE;
  w.root_diameter = r.DI;
  return w;
}

}  // namespace ruota::workshop
