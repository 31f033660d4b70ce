#pragma once
// The wheel's true outline, 1:1 in mm, centred on the origin, for a laser, a router, a printer
// or a CAD program: the envelope of the rack cutter rolling with the blank. Each tooth: the tip
// land on the tip circle, two involutes of the base circle (d cos a) from the tip down to where
// the cutter's straight flank stops shaping them (the form circle, or higher where the cutter's
// rounded tip undercuts them), and on each side the root fillet that rounded tip traces (an
// offset of a trochoid) down to the root circle its tip line leaves, d - 2m(hf* - x). The
// rack is shifted x m out; the backlash makes its teeth that much thicker, so the wheel's tooth
// is m(pi/2 + 2x tan a) less the backlash thick on the pitch circle.
//
// The tooth is workshop/generated_tooth.h's. Every curve is flattened into chords within
// `tolerance_mm` of it, and the vertices are rounded to a grid of 10 nm, so the outline is one
// closed polygon of exact decimal points that the SVG and the DXF write alike, the same on
// every machine (maths/trig.h's sines only).
#include <cstddef>
#include <vector>

#include "export/grid.h"
#include "workshop/or_reason.h"
#include "workshop/rack.h"
#include "workshop/wheel.h"

namespace ruota::workshop {

inline constexpr double kFinestToleranceMm = 0.001;
inline constexpr std::size_t kMaxOutlinePoints = 1'000'000;  // about 40 MB of DXF
// The profile shifts a wheel may be cut with, in modules.
inline constexpr double kLeastShift = -1;
inline constexpr double kMostShift = 2;

struct OutlineRequest {
  double bore_mm = 0;                        // the bore's diameter; 0 for none
  double tolerance_mm = kFinestToleranceMm;  // the chords' largest distance from the curves
  // The tip circle's diameter, shortened where a pair needs it; 0 for the wheel's own,
  // d + 2m(ha* + x).
  double tip_diameter_mm = 0;
};

struct Outline {
  Wheel wheel;
  ToothForm tooth;
  OutlineRequest request;
  double tip_diameter_mm = 0;   // as drawn
  double root_diameter_mm = 0;  // d - 2m(hf* - x)
  double form_diameter_mm = 0;  // where the involute starts: the form circle, or undercut's end
  bool undercut = false;        // the cutter's rounded tip cuts into the involute
  // Counter-clockwise, tooth 0 centred on the +x axis; closed (the last vertex joins the
  // first), no vertex twice, no two edges crossing.
  std::vector<GridPoint> points;
  double bore_radius_mm() const { return request.bore_mm / 2; }
};

// The outline of `wheel`'s teeth (its count and module; its own diameters are the table's and
// are not taken) cut with `tooth`: its rack, pressure angle, shift and backlash. Refused, in
// this order: a shift that is not from kLeastShift to kMostShift, a backlash, a bore or a tip
// diameter that is negative or not finite, a tolerance finer than kFinestToleranceMm, a module
// or a size out of ranges.h's range, a bore below 0.01 mm (out_of_range); a bore that reaches
// the root circle, a tip circle not above where the involute starts, teeth that come to a
// point inside the tip circle (naming the largest backlash, or the largest tip, that leaves a
// land), an undercut that cuts the teeth through (no_outline); an outline of more than
// kMaxOutlinePoints (too_large); a bore that does not leave the teeth whole, its circle as
// written within the tolerance of the polygon as written (no_outline, naming the largest bore
// that does). Module 2, 20 teeth, the table's rack (root 35.32 mm): the polygon comes within
// 17.65981 mm of the centre, and the largest bore is 35.3176 mm, or 33.3196 mm at a tolerance of
// 1 mm.
OrReason<Outline> wheel_outline(const Wheel& wheel, const ToothForm& tooth,
                                const OutlineRequest& request);

}  // namespace ruota::workshop
