#pragma once
// "Is this one made right?": the figures a machinist checks the table's wheel with, at the
// table's 20° and the table's own tip (DE), for a tooth of half the circular pitch.
#include <optional>
#include <string>

#include "workshop/wheel.h"

namespace ruota::workshop {

struct CheckRequest {
  std::optional<int> span_teeth;       // k; the usual one when not given
  std::optional<double> pin_diameter;  // mm; 1.728 M when not given
};

struct Check {
  double base_diameter = 0;          // db = N M cos 20°, mm
  double base_pitch = 0;             // pb = pi M cos 20°, mm
  int span_teeth = 0;                // k
  double span = 0;                   // W(k), mm
  double span_contact_diameter = 0;  // where the calliper touches the flanks, mm
  bool span_on_flanks = false;       // that diameter lies between the base and the tip circle
  double pin_diameter = 0;           // mm
  double over_pins = 0;              // mm
  double pin_contact_diameter = 0;   // mm
  double chordal_thickness = 0;      // mm
  double chordal_height = 0;         // mm, from the table's addendum (DE - DP) / 2
  bool undercut = false;             // fewer than 17 teeth
  int min_teeth = 0;                 // 17
};

// The check, or why the request does not fit the wheel (a span k not from 1 to N - 1, a pin that
// does not touch the flanks between the base and the tip circle); the reason is one line of
// English without a full stop.
struct CheckOrReason {
  std::optional<Check> check;
  std::string reason;
};
CheckOrReason check_wheel(const Wheel& wheel, const CheckRequest& request);

}  // namespace ruota::workshop
