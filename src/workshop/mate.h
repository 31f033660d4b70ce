#pragma once
// "What meshes with it, and where do the shafts go?": a second wheel of the same module and
// tooth, outside the wheel or an internal ring around it. Lengths in mm.
#include <vector>

#include "workshop/or_reason.h"
#include "workshop/rack.h"
#include "workshop/wheel.h"

namespace ruota::workshop {

enum class MateWarning {
  low_contact_ratio,   // below kLowestContactRatio: the pair runs rough, or not at all
  undercut_wheel,      // the wheel's tooth is undercut (tooth_sizes.h's rule)
  undercut_mate,       // the mate's is
  internal_too_close,  // the ring has fewer than kInternalTeethGap teeth more than its pinion
};

struct Mate {
  bool internal = false;
  double ratio = 0;            // Z2 / N
  double centre_distance = 0;  // M (N + Z2) / 2, or M (Z2 - N) / 2 for a ring, mm
  double contact_ratio = 0;    // from both tip circles
  Wheel wheel;                 // the mate, cut with the same tooth (a ring's tip inside)
  std::vector<MateWarning> warnings;
};

inline constexpr double kLowestContactRatio = 1.2;
// The ring should have at least this many teeth more than its pinion (KHK technical reference,
// internal gears: a smaller difference fouls on assembly or trims the tips).
inline constexpr int kInternalTeethGap = 10;

// The pair of `wheel` (its tip that of `tooth`: wheel.h's wheel_cut) and a mate of `mate_teeth`
// teeth, both cut with `tooth` unshifted (the mate's tip and root tooth_sizes.h's, a ring's
// turned round): the contact ratio by measures.h's formula at the tooth's pressure angle, the
// undercut by tooth_sizes.h's rule. Refused: a tooth with a profile shift, whose pair needs the
// working pressure angle (pair.h), or a ring not of more teeth than the wheel inside it
// (bad_request); a mate's count not from kMinTeeth to kMaxTeeth (out_of_range). ISO's rack,
// module 2, 20 teeth and a mate of 40: ratio 2, centres 60 mm apart, contact ratio 1.6352 (1.64
// in machinecalcs.com's example), the mate's tip 84 mm and root 75 mm, no warning.
OrReason<Mate> mate_wheel(const Wheel& wheel, const ToothForm& tooth, int mate_teeth,
                          bool internal);

// The mate's revolutions per minute when the wheel of `wheel_teeth` turns at `wheel_rpm`, at the
// same pitch line speed: rpm N / Z2. 1000 rpm on 20 teeth drive a mate of 40 at 500 rpm.
double mate_rpm(int wheel_teeth, int mate_teeth, double wheel_rpm);

}  // namespace ruota::workshop
