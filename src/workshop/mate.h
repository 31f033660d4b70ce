#pragma once
// "What meshes with it, and where do the shafts go?": a second wheel of the same module, outside
// the table's wheel or an internal ring around it. Lengths in mm.
#include <vector>

#include "gear/ruota.h"
#include "workshop/or_reason.h"
#include "workshop/rack.h"
#include "workshop/wheel.h"

namespace ruota::workshop {

enum class MateWarning {
  low_contact_ratio,   // below kLowestContactRatio: the pair runs rough, or not at all
  undercut_wheel,      // the table's wheel has fewer teeth than min_teeth_without_undercut
  undercut_mate,       // the mate has
  internal_too_close,  // the ring has fewer than kInternalTeethGap teeth more than its pinion
};

struct Mate {
  bool internal = false;
  double ratio = 0;            // Z2 / N
  double centre_distance = 0;  // M (N + Z2) / 2, or M (Z2 - N) / 2 for a ring, mm
  double contact_ratio = 0;    // from the table's tip circles (DE of both)
  RUOTA wheel;                 // the mate by the table's formulas (results/mate_table.h)
  std::vector<MateWarning> warnings;
};

inline constexpr double kLowestContactRatio = 1.2;
// The ring should have at least this many teeth more than its pinion (KHK technical reference,
// internal gears: a smaller difference fouls on assembly or trims the tips).
inline constexpr int kInternalTeethGap = 10;

// The pair of `wheel` and the mate `mate_table` (its N, M and DE read; results/mate_table.h's
// mate_table_wheel makes it), both cut with `tooth` (the table's wheel: rack.h's kTableTooth):
// the contact ratio by measures.h's formula at the tooth's pressure angle, the undercut by
// rack.h's rule. Refused: a tooth with a profile shift, which the table's wheels have not, or a
// ring not of more teeth than the wheel inside it (bad_request); a mate's N not from kMinTeeth
// to kMaxTeeth (out_of_range). Module 2, 20 teeth and a mate of 40: ratio 2, centres 60 mm
// apart, contact ratio 1.41997, the mate's DE 83.4 mm and DI 75.32 mm, no warning.
OrReason<Mate> mate_wheel(const Wheel& wheel, const ToothForm& tooth, const RUOTA& mate_table,
                          bool internal);

// The mate's revolutions per minute when the wheel of `wheel_teeth` turns at `wheel_rpm`, at the
// same pitch line speed: rpm N / Z2. 1000 rpm on 20 teeth drive a mate of 40 at 500 rpm.
double mate_rpm(int wheel_teeth, int mate_teeth, double wheel_rpm);

}  // namespace ruota::workshop
