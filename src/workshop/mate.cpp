#include "workshop/mate.h"

#include "workshop/measures.h"
#include "workshop/ranges.h"
#include "workshop/tooth_sizes.h"

namespace ruota::workshop {

namespace {

std::optional<Reason> bad_mate_teeth(const Wheel& wheel, int z2, bool internal) {
  if (!(z2 >= kMinTeeth && z2 <= kMaxTeeth))
    return refused(Refusal::out_of_range, "the mate's number of teeth must be " + teeth_range());
  if (internal && z2 <= wheel.teeth)
    return refused(Refusal::bad_request, "a ring must have more teeth than the wheel inside it (" +
                                             std::to_string(wheel.teeth) + ")");
  return std::nullopt;
}

// The mate of `teeth` cut with `tooth`; a ring's tip lies inside its pitch circle, its root
// outside.
Wheel mate_of(const Wheel& wheel, const ToothForm& tooth, int teeth, bool internal) {
  const double m = wheel.module;
  Wheel mate;
  mate.teeth = teeth;
  mate.module = m;
  mate.pitch = wheel.pitch;
  mate.pitch_diameter = teeth * m;
  mate.outside_diameter =
      internal ? ring_tip_diameter(tooth, m, teeth) : tip_diameter(tooth, m, teeth);
  mate.root_diameter =
      internal ? ring_root_diameter(tooth, m, teeth) : root_diameter(tooth, m, teeth);
  return mate;
}

}  // namespace

OrReason<Mate> mate_wheel(const Wheel& wheel, const ToothForm& tooth, int mate_teeth,
                          bool internal) {
  if (tooth.shift != 0)
    return refused(Refusal::bad_request, "the mate of a shifted wheel is not worked out yet");
  if (auto reason = bad_mate_teeth(wheel, mate_teeth, internal)) return *reason;
  const int z1 = wheel.teeth, z2 = mate_teeth;
  const double m = wheel.module;
  Mate mate;
  mate.internal = internal;
  mate.ratio = static_cast<double>(z2) / z1;
  mate.centre_distance = m * (internal ? z2 - z1 : z1 + z2) / 2;
  mate.wheel = mate_of(wheel, tooth, z2, internal);
  mate.contact_ratio = contact_ratio(m, z1, wheel.outside_diameter, z2, mate.wheel.outside_diameter,
                                     internal, tooth.pressure_angle);
  if (mate.contact_ratio < kLowestContactRatio)
    mate.warnings.push_back(MateWarning::low_contact_ratio);
  if (undercut(tooth, m, z1)) mate.warnings.push_back(MateWarning::undercut_wheel);
  if (!internal && undercut(tooth, m, z2)) mate.warnings.push_back(MateWarning::undercut_mate);
  if (internal && z2 - z1 < kInternalTeethGap)
    mate.warnings.push_back(MateWarning::internal_too_close);
  return mate;
}

double mate_rpm(int wheel_teeth, int mate_teeth, double wheel_rpm) {
  return wheel_rpm * wheel_teeth / mate_teeth;
}

}  // namespace ruota::workshop
