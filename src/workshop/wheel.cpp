#include "workshop/wheel.h"

#include <cmath>

#include "maths/trig.h"
#include "workshop/ranges.h"
#include "workshop/tooth_sizes.h"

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

OrReason<Wheel> wheel_cut(int teeth, double module, const ToothForm& tooth) {
  if (auto reason = teeth_out_of_range("the number of teeth", teeth)) return *reason;
  if (auto reason = module_out_of_range(module)) return *reason;
  if (auto reason = shift_out_of_range(tooth.shift)) return *reason;
  if (!(std::isfinite(tooth.backlash) && tooth.backlash >= 0))
    return refused(Refusal::out_of_range, "the backlash is not a finite number of mm from 0");
  Wheel w;
  w.teeth = teeth;
  w.module = module;
  w.pitch = kPi * module;
  w.pitch_diameter = teeth * module;
  w.outside_diameter = tip_diameter(tooth, module, teeth);
  w.root_diameter = root_diameter(tooth, module, teeth);
  // A tip on or inside the base circle leaves the tooth no involute at all.
  if (!(w.outside_diameter > w.pitch_diameter * trig::cos(tooth.pressure_angle)))
    return refused(Refusal::out_of_range,
                   "the shift leaves the tip inside the base circle: the teeth have no involute");
  return w;
}

}  // namespace ruota::workshop
