#pragma once
// "What meshes with it, and where do the shafts go?": a second wheel of the same module and
// rack, outside the wheel or an internal ring around it, each with its profile shift, at the
// working centre distance their shifts give or at the one asked. Lengths in mm.
#include <optional>
#include <vector>

#include "workshop/or_reason.h"
#include "workshop/rack.h"
#include "workshop/tooth_sizes.h"
#include "workshop/wheel.h"

namespace ruota::workshop {

// Added at the end: the page and the JSON know them by name, the text writes them in the order
// they are found.
enum class MateWarning {
  low_contact_ratio,      // below kLowestContactRatio: the pair runs rough, or not at all
  undercut_wheel,         // the wheel's tooth is undercut (tooth_sizes.h's rule)
  undercut_mate,          // the mate's is
  internal_too_close,     // the ring has fewer than kInternalTeethGap teeth more than its pinion
  pointed_tip_wheel,      // the wheel's tip land, its tip shortened, under kPointedTipPerModule
  pointed_tip_mate,       // the mate's
  involute_interference,  // a tip reaches below the other wheel's form circle (pair_contact.h)
  tip_interference,       // a ring: the tips catch when the pinion is put in radially
  trochoid_interference,  // a ring: the pinion's tip fouls the ring's as it leaves the mesh
  ring_tip_inside_base,   // a ring: its tip circle inside its base circle, no involute there
};

// What is asked of the mate besides its teeth: its shift, or a centre distance that the shifts
// must give.
struct MateRequest {
  int teeth = 0;  // Z2
  bool internal = false;
  double shift = 0;               // x2, without `centres`
  std::optional<double> centres;  // mm: the shift sum that gives it, shared as below
  // With `centres`: the wheel keeps its shift and the mate takes the rest of the sum; false:
  // the sum is shared by balanced specific sliding (pair.h's balanced_shift; a ring's pinion
  // keeps its shift all the same).
  bool wheel_keeps_shift = false;
  bool keep_tips = false;  // the tips not shortened by k (as ISO 21771's printouts with k = 0)
};

struct Mate {
  bool internal = false;
  double ratio = 0;                   // Z2 / N
  double centre_distance = 0;         // the working one, mm (m (N + Z2) / 2 unshifted)
  double working_pressure_angle = 0;  // radians: the rack's unshifted
  double shift_sum = 0;               // x1 + x2, or x2 - x1 for a ring
  double centre_factor = 0;           // y = (a - a0) / m
  double tip_shortening = 0;          // k as applied to both tips, in modules (0: --keep-tips)
  double contact_ratio = 0;           // from both tip circles as shortened, at the working angle
  // The wheel as the pair has it: its share of the shift, its tip shortened.
  Wheel own;
  ToothForm own_tooth;
  ToothSizes own_sizes;
  // The mate, cut with the same rack at its own shift (a ring's tip inside).
  Wheel wheel;
  ToothForm tooth;
  ToothSizes sizes;  // a ring's tip and root turned round; its form circle and tip land unused
  std::vector<MateWarning> warnings;
};

inline constexpr double kLowestContactRatio = 1.2;
// The ring should have at least this many teeth more than its pinion (KHK technical reference,
// internal gears: a smaller difference fouls on assembly or trims the tips).
inline constexpr int kInternalTeethGap = 10;

// The pair of `wheel` (its count and module), cut with `tooth` (its shift x1), and a mate as
// `request` asks: the working pressure angle and centre distance of the shifts (pair.h), or with
// a centre distance the shift sum that gives it, the tips shortened by k (both; a ring's are
// not), the contact ratio of the shortened tips at the working angle, and the warnings.
// Refused: a ring not of more teeth than the wheel inside it (bad_request); a mate's count not
// from kMinTeeth to kMaxTeeth, a shift beyond -1 to 2 (out_of_range); a centre distance no
// shifts from -1 to 2 give, a sum no share balances, tips shortened inside a base circle
// (bad_request). ISO's rack, module 2, 20 teeth and a mate of 40: ratio 2, centres 60 mm apart,
// contact ratio 1.6352 (1.64 in machinecalcs.com's example), the mate's tip 84 mm and root
// 75 mm, no warning; KHK's m 3, 12/24 at x 0.6/0.36: 26.0886°, 56.4999 mm, y 0.8333, k 0.1267.
OrReason<Mate> mate_wheel(const Wheel& wheel, const ToothForm& tooth, const MateRequest& request);
// An unshifted mate of `mate_teeth` teeth.
OrReason<Mate> mate_wheel(const Wheel& wheel, const ToothForm& tooth, int mate_teeth,
                          bool internal);

// The mate's revolutions per minute when the wheel of `wheel_teeth` turns at `wheel_rpm`, at the
// same pitch line speed: rpm N / Z2. 1000 rpm on 20 teeth drive a mate of 40 at 500 rpm.
double mate_rpm(int wheel_teeth, int mate_teeth, double wheel_rpm);

}  // namespace ruota::workshop
