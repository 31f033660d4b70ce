#include "workshop/mate.h"

#include "workshop/measures.h"
#include "workshop/ranges.h"

namespace ruota::workshop {

namespace {

// The mate's N as the table stores it, a float: compared as a double, never turned into an int
// before it is known to be in range.
std::optional<Reason> bad_mate_teeth(const Wheel& wheel, double z2, bool internal) {
  if (!(z2 >= kMinTeeth && z2 <= kMaxTeeth))
    return refused(Refusal::out_of_range, "the mate's number of teeth must be " + teeth_range());
  if (internal && z2 <= wheel.teeth)
    return refused(Refusal::bad_request, "a ring must have more teeth than the wheel inside it (" +
                                             std::to_string(wheel.teeth) + ")");
  return std::nullopt;
}

}  // namespace

OrReason<Mate> mate_wheel(const Wheel& wheel, const ToothForm& tooth, const RUOTA& mate_table,
                          bool internal) {
  if (tooth.shift != 0)
    return refused(Refusal::bad_request, "the table's wheels are cut without profile shift");
  if (auto reason = bad_mate_teeth(wheel, mate_table.N, internal)) return *reason;
  const int z1 = wheel.teeth, z2 = static_cast<int>(mate_table.N);
  const double m = wheel.module;
  Mate mate;
  mate.internal = internal;
  mate.ratio = static_cast<double>(z2) / z1;
  mate.centre_distance = m * (internal ? z2 - z1 : z1 + z2) / 2;
  mate.wheel = mate_table;
  mate.contact_ratio = contact_ratio(m, z1, wheel.outside_diameter, z2, mate_table.DE, internal,
                                     tooth.pressure_angle);
  const int fewest = min_teeth_without_undercut(tooth.pressure_angle);
  if (mate.contact_ratio < kLowestContactRatio)
    mate.warnings.push_back(MateWarning::low_contact_ratio);
  if (z1 < fewest) mate.warnings.push_back(MateWarning::undercut_wheel);
  if (!internal && z2 < fewest) mate.warnings.push_back(MateWarning::undercut_mate);
  if (internal && z2 - z1 < kInternalTeethGap)
    mate.warnings.push_back(MateWarning::internal_too_close);
  return mate;
}

double mate_rpm(int wheel_teeth, int mate_teeth, double wheel_rpm) {
  return wheel_rpm * wheel_teeth / mate_teeth;
}

}  // namespace ruota::workshop
