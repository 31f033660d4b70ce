#pragma once
// "What meshes with it, and where do the shafts go?": a second wheel of the same module, outside
// the table's wheel or an internal ring around it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gear/ruota.h"
#include "workshop/wheel.h"

namespace ruota::workshop {

enum class MateWarning {
  low_contact_ratio,   // below 1.2: the pair runs rough, or not at all
  undercut_wheel,      // the table's wheel has fewer than 17 teeth
  undercut_mate,       // the mate has
  internal_too_close,  // the ring has fewer than 10 teeth more than its pinion: it will not go in
};

// A speed row of the results table with the revolutions of the table's wheel on it.
struct TableRevolutions {
  const char* pairing = "";
  int metres_per_second = 0;
  float wheel_rpm = 0;  // T, bit for bit the table's
};

struct MateRevolutions {
  TableRevolutions row;
  double mate_rpm = 0;  // the mate's, driven at the same pitch line speed: T N / Z2
};

struct Mate {
  bool internal = false;
  double ratio = 0;            // Z2 / N
  double centre_distance = 0;  // M (N + Z2) / 2, or M (Z2 - N) / 2 for a ring, mm
  double contact_ratio = 0;    // from the table's tip circles (DE of both)
  RUOTA wheel;                 // the mate by the table's formulas (results/mate_table.h)
  std::array<MateRevolutions, 3> revolutions;
  std::vector<MateWarning> warnings;
};

struct MateOrReason {
  std::optional<Mate> mate;
  std::string reason;  // one line of English without a full stop
};
// The teeth of a mate: from kMinWholeTeeth to kMaxWholeTeeth, and for a ring more than the
// wheel's; the reason when not.
std::optional<std::string> bad_mate_teeth(const Wheel& wheel, int z2, bool internal);
// The pair of `wheel` and the mate `mate_table` (N, M, DE of it read) whose teeth passed
// bad_mate_teeth, with the table's speed rows `rows` of the wheel.
Mate mate_wheel(const Wheel& wheel, const RUOTA& mate_table, bool internal,
                const std::array<TableRevolutions, 3>& rows);

inline constexpr double kLowestContactRatio = 1.2;
// The ring should have at least this many teeth more than its pinion (KHK technical reference,
// internal gears: a smaller difference fouls on assembly or trims the tips).
inline constexpr int kInternalTeethGap = 10;

}  // namespace ruota::workshop
