#include "workshop/mate.h"

#include <cmath>
#include <string>

#include "maths/trig.h"
#include "workshop/measures.h"
#include "workshop/pair.h"
#include "workshop/pair_contact.h"
#include "workshop/ranges.h"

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

// "0.96", "-0.25": a figure of a refusal.
std::string figure(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4g", v);
  return text;
}

struct Shifts {
  double wheel = 0, mate = 0;
};

bool in_range(double x) {
  return !shift_out_of_range(x);
}

// The two shifts: as given, or sharing the sum a centre distance asks for.
OrReason<Shifts> shifts_of(const PairTeeth& pair, const ToothForm& tooth, const MateRequest& r) {
  if (!r.centres) {
    if (!in_range(r.shift))
      return refused(Refusal::out_of_range,
                     "the mate's profile shift must be a number from -1 to 2");
    return Shifts{tooth.shift, r.shift};
  }
  const std::string asked = "a centre distance of " + figure(*r.centres) + " mm";
  const double sum = shift_sum_for_centre_distance(pair, *r.centres);
  if (!std::isfinite(sum))
    return refused(Refusal::bad_request, "no profile shift reaches " + asked);
  const std::string needs = asked + " needs a shift sum of " + figure(sum);
  // Each shift from -1 to 2: x1 + x2 from -2 to 4, x2 - x1 from -3 to 3.
  if (!(pair.internal ? sum >= -3 && sum <= 3 : sum >= -2 && sum <= 4))
    return refused(Refusal::bad_request, needs + ": no shifts from -1 to 2 make it");
  Shifts s{tooth.shift, 0};
  if (!r.wheel_keeps_shift && !pair.internal) {
    s.wheel = balanced_shift(pair, tooth.rack, sum);
    if (!std::isfinite(s.wheel))
      return refused(Refusal::bad_request,
                     needs +
                         ", which no shifts from -1 to 2 share with balanced sliding; give "
                         "the wheel's --shift");
  }
  s.mate = pair.internal ? sum + s.wheel : sum - s.wheel;
  if (!in_range(s.mate))
    return refused(Refusal::bad_request,
                   needs + ": the mate's shift would be " + figure(s.mate) + ", not from -1 to 2");
  return s;
}

// The sizes of a tooth whose tip is `tip`: its tip land and whether it is pointed there.
ToothSizes sizes_at_tip(const ToothForm& tooth, double m, int z, double tip) {
  ToothSizes s = tooth_sizes(tooth, m, z);
  s.tip_diameter = tip;
  s.addendum = (tip - s.pitch_diameter) / 2;
  s.tip_thickness = thickness_at(m, z, s.pitch_thickness, tooth.pressure_angle, tip);
  s.pointed_tip = s.tip_thickness < kPointedTipPerModule * m;
  return s;
}

std::optional<Reason> tip_inside_base(const char* whose, const ToothSizes& s) {
  if (s.tip_diameter > s.base_diameter) return std::nullopt;
  return refused(Refusal::bad_request, std::string("the tips shortened for the pair leave ") +
                                           whose + " tip inside its base circle");
}

void warn(Mate& mate, const MeshCircles& mesh, int z1, int z2) {
  auto& w = mate.warnings;
  const double m = mate.own.module;
  if (mate.contact_ratio < kLowestContactRatio) w.push_back(MateWarning::low_contact_ratio);
  if (undercut(mate.own_tooth, m, z1)) w.push_back(MateWarning::undercut_wheel);
  if (!mate.internal && undercut(mate.tooth, m, z2)) w.push_back(MateWarning::undercut_mate);
  if (mate.internal && z2 - z1 < kInternalTeethGap) w.push_back(MateWarning::internal_too_close);
  if (mate.own_sizes.pointed_tip) w.push_back(MateWarning::pointed_tip_wheel);
  if (!mate.internal && mate.sizes.pointed_tip) w.push_back(MateWarning::pointed_tip_mate);
  if (involute_interference(mesh)) w.push_back(MateWarning::involute_interference);
  if (tip_interference(mesh)) w.push_back(MateWarning::tip_interference);
  if (trochoid_interference(mesh)) w.push_back(MateWarning::trochoid_interference);
  if (ring_tip_inside_base(mesh)) w.push_back(MateWarning::ring_tip_inside_base);
}

// The ring of `teeth` cut with `tooth`: its tip inside its pitch circle, its root outside.
Wheel ring_of(const Wheel& wheel, const ToothForm& tooth, int teeth) {
  const double m = wheel.module;
  Wheel ring;
  ring.teeth = teeth;
  ring.module = m;
  ring.pitch = wheel.pitch;
  ring.pitch_diameter = teeth * m;
  ring.outside_diameter = ring_tip_diameter(tooth, m, teeth);
  ring.root_diameter = ring_root_diameter(tooth, m, teeth);
  return ring;
}

}  // namespace

OrReason<Mate> mate_wheel(const Wheel& wheel, const ToothForm& tooth, const MateRequest& request) {
  const int z1 = wheel.teeth, z2 = request.teeth;
  const bool internal = request.internal;
  if (auto reason = bad_mate_teeth(wheel, z2, internal)) return *reason;
  const double m = wheel.module;
  const PairTeeth pair{z1, z2, m, tooth.pressure_angle, internal};
  const OrReason<Shifts> shifts = shifts_of(pair, tooth, request);
  if (!shifts) return shifts.reason();
  Mate mate;
  mate.internal = internal;
  mate.ratio = static_cast<double>(z2) / z1;
  mate.own_tooth = tooth;
  mate.own_tooth.shift = shifts->wheel;
  mate.tooth = tooth;
  mate.tooth.shift = shifts->mate;
  mate.shift_sum = internal ? shifts->mate - shifts->wheel : shifts->wheel + shifts->mate;
  // Unshifted, the working angle is the rack's and the centres are a0, exactly.
  const bool shifted = mate.shift_sum != 0 || request.centres;
  mate.working_pressure_angle =
      shifted ? working_pressure_angle(pair, shifts->wheel, shifts->mate) : tooth.pressure_angle;
  mate.centre_distance = request.centres ? *request.centres
                         : shifted ? working_centre_distance(pair, shifts->wheel, shifts->mate)
                                   : reference_centre_distance(pair);
  if (shifted) {
    const Shortening s = tip_shortening(pair, shifts->wheel, shifts->mate);
    mate.centre_factor = s.centre_factor;
    if (!request.keep_tips) mate.tip_shortening = s.tip;
  }
  const double k = mate.tip_shortening;
  OrReason<Wheel> own = wheel_cut(z1, m, mate.own_tooth);
  if (!own) return own.reason();
  mate.own = *own;
  mate.own.outside_diameter = tip_diameter(mate.own_tooth, m, z1, k);
  mate.own_sizes = sizes_at_tip(mate.own_tooth, m, z1, mate.own.outside_diameter);
  if (auto reason = tip_inside_base("the wheel's", mate.own_sizes)) return *reason;
  if (internal) {
    mate.wheel = ring_of(wheel, mate.tooth, z2);
    mate.sizes = tooth_sizes(mate.tooth, m, z2);
    mate.sizes.tip_diameter = mate.wheel.outside_diameter;
    mate.sizes.root_diameter = mate.wheel.root_diameter;
  } else {
    OrReason<Wheel> cut = wheel_cut(z2, m, mate.tooth);
    if (!cut) return refused(cut.reason().code, "the mate: " + cut.reason().text);
    mate.wheel = *cut;
    mate.wheel.outside_diameter = tip_diameter(mate.tooth, m, z2, k);
    mate.sizes = sizes_at_tip(mate.tooth, m, z2, mate.wheel.outside_diameter);
    if (auto reason = tip_inside_base("the mate's", mate.sizes)) return *reason;
  }
  const double da1 = mate.own.outside_diameter, da2 = mate.wheel.outside_diameter;
  mate.contact_ratio = shifted ? working_contact_ratio(pair, da1, da2, mate.centre_distance)
                               : contact_ratio(m, z1, da1, z2, da2, internal, tooth.pressure_angle);
  const MeshCircles mesh{pair, mate.centre_distance,         mate.working_pressure_angle, da1,
                         da2,  mate.own_sizes.form_diameter, mate.sizes.form_diameter};
  warn(mate, mesh, z1, z2);
  return mate;
}

OrReason<Mate> mate_wheel(const Wheel& wheel, const ToothForm& tooth, int mate_teeth,
                          bool internal) {
  MateRequest request;
  request.teeth = mate_teeth;
  request.internal = internal;
  return mate_wheel(wheel, tooth, request);
}

double mate_rpm(int wheel_teeth, int mate_teeth, double wheel_rpm) {
  return wheel_rpm * wheel_teeth / mate_teeth;
}

}  // namespace ruota::workshop
