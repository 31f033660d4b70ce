#include "workshop/mate.h"

#include "workshop/involute.h"
#include "workshop/measures.h"

namespace ruota::workshop {

std::optional<std::string> bad_mate_teeth(const Wheel& wheel, int z2, bool internal) {
  if (z2 < kMinWholeTeeth || z2 > kMaxWholeTeeth)
    return "the mate's number of teeth must be a whole number from " +
           std::to_string(kMinWholeTeeth) + " to " + std::to_string(kMaxWholeTeeth);
  if (internal && z2 <= wheel.teeth)
    return "a ring must have more teeth than the wheel inside it (" + std::to_string(wheel.teeth) +
           ")";
  return std::nullopt;
}

Mate mate_wheel(const Wheel& wheel, const RUOTA& mate_table, bool internal,
                const std::array<TableRevolutions, 3>& rows) {
  const int z1 = wheel.teeth, z2 = static_cast<int>(mate_table.N);
  const double m = wheel.module;
  Mate mate;
  mate.internal = internal;
  mate.ratio = static_cast<double>(z2) / z1;
  mate.centre_distance = m * (internal ? z2 - z1 : z1 + z2) / 2;
  mate.wheel = mate_table;
  mate.contact_ratio = contact_ratio(m, z1, wheel.outside_diameter, z2, mate_table.DE, internal,
                                     involute::kPressureAngle);
  for (std::size_t i = 0; i < rows.size(); ++i)
    mate.revolutions[i] = {rows[i], static_cast<double>(rows[i].wheel_rpm) * z1 / z2};
  if (mate.contact_ratio < kLowestContactRatio)
    mate.warnings.push_back(MateWarning::low_contact_ratio);
  if (z1 < kMinTeethWithoutUndercut) mate.warnings.push_back(MateWarning::undercut_wheel);
  if (!internal && z2 < kMinTeethWithoutUndercut)
    mate.warnings.push_back(MateWarning::undercut_mate);
  if (internal && z2 - z1 < kInternalTeethGap)
    mate.warnings.push_back(MateWarning::internal_too_close);
  return mate;
}

}  // namespace ruota::workshop
