#pragma once
// The wheel's true outline, 1:1 in mm, centred on the origin, for a laser, a router, a printer
// or a CAD program. Each tooth: two involutes of the base circle (DP cos a) up to the tip
// circle DE, the tip land, and on each side a circular fillet tangent to the flank and to the
// root circle DI. Below the base circle the flank goes on as a radial line, as a wheel with
// fewer than about 40 teeth needs, its root circle lying inside the base circle. The tooth is
// P/2 less the backlash thick on the pitch circle DP, the backlash taken evenly off both flanks.
//
// The flank is workshop/tooth_flank.h's, the root workshop/circular_root.h's. Every curve is
// flattened into chords within `tolerance_mm` of it, and the vertices are rounded to a grid of
// 10 nm, so the outline is one closed polygon of exact decimal points that the SVG and the DXF
// write alike, the same on every machine (maths/trig.h's sines only).
#include <cstddef>
#include <vector>

#include "export/grid.h"
#include "workshop/or_reason.h"
#include "workshop/rack.h"
#include "workshop/wheel.h"

namespace ruota::workshop {

inline constexpr double kFinestToleranceMm = 0.001;
inline constexpr std::size_t kMaxOutlinePoints = 1'000'000;  // about 40 MB of DXF

struct OutlineRequest {
  double bore_mm = 0;                        // the bore's diameter; 0 for none
  double tolerance_mm = kFinestToleranceMm;  // the chords' largest distance from the curves
};

struct Outline {
  Wheel wheel;
  ToothForm tooth;
  OutlineRequest request;
  double fillet_radius_mm = 0;
  // Counter-clockwise, tooth 0 centred on the +x axis; closed (the last vertex joins the
  // first), no vertex twice, no two edges crossing.
  std::vector<GridPoint> points;
  double bore_radius_mm() const { return request.bore_mm / 2; }
};

// The outline of `wheel` cut with `tooth` (the table's wheel: rack.h's kTableTooth, with the
// backlash asked): its pressure angle makes the flanks, its backlash thins them, its rack's tip
// radius bounds the fillet; the tip and root circles are the wheel's DE and DI. Refused, in this
// order: a tooth with a profile shift, which the table's wheel has not (bad_request); a backlash
// or a bore that is negative or not finite, a tolerance finer than kFinestToleranceMm, a module
// or a size out of ranges.h's range, a bore below 0.01 mm (out_of_range); a bore that reaches
// the root circle, a backlash that leaves no tooth, teeth with no room for a fillet
// (no_outline); an outline of more than kMaxOutlinePoints (too_large); a bore that does not
// leave the teeth whole, its circle as written within the tolerance of the polygon as written
// (no_outline, naming the largest bore that does). Module 2, 20 teeth (DI 35.32 mm): the
// polygon comes within 17.65951 mm of the centre, and the largest bore is 35.31702 mm, or
// 33.31122 mm at a tolerance of 1 mm.
OrReason<Outline> wheel_outline(const Wheel& wheel, const ToothForm& tooth,
                                const OutlineRequest& request);

}  // namespace ruota::workshop
