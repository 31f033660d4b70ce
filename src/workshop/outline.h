#pragma once
// The wheel's true outline, 1:1 in mm, centred on the origin, for a laser, a router, a printer
// or a CAD program. Each tooth: two involutes of the 20° base circle (DP cos 20°) up to the tip
// circle DE, the tip land, and on each side a circular fillet tangent to the flank and to the
// root circle DI. Below the base circle the flank goes on as a radial line, as a wheel with
// fewer than about 40 teeth needs, its root circle lying inside the base circle. The tooth is
// P/2 less the backlash thick on the pitch circle DP, the backlash taken evenly off both flanks.
//
// The flank is workshop/tooth_flank.h's, the root workshop/circular_root.h's. Every curve is
// flattened into chords within `tolerance_mm` of it, and the vertices are rounded to a grid of
// 10 nm, so the outline is one closed polygon of exact decimal points that the SVG and the DXF
// write alike, the same on every machine (maths/trig.h's sines only).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/grid.h"
#include "workshop/wheel.h"

namespace ruota {

inline constexpr double kFinestToleranceMm = 0.001;
inline constexpr std::size_t kMaxOutlinePoints = 1'000'000;  // about 40 MB of DXF

struct OutlineRequest {
  double backlash_mm = 0;                    // taken off the tooth thickness on the pitch circle
  double bore_mm = 0;                        // the bore's diameter; 0 for none
  double tolerance_mm = kFinestToleranceMm;  // the chords' largest distance from the curves
};

struct Outline {
  Wheel wheel;
  OutlineRequest request;
  double fillet_radius_mm = 0;
  // Counter-clockwise, tooth 0 centred on the +x axis; closed (the last vertex joins the
  // first), no vertex twice, no two edges crossing.
  std::vector<GridPoint> points;
  double bore_radius_mm() const { return request.bore_mm / 2; }
};

// The outline of `wheel`, or why there is none: a request that is not finite or is negative, a
// tolerance finer than kFinestToleranceMm, a backlash that leaves no tooth, a bore that does not
// leave the teeth whole (its circle as written within the tolerance of the polygon as written),
// a module or a size out of ranges.h's range or an outline of more than kMaxOutlinePoints.
// The reason is one line of English without a full stop.
struct OutlineOrReason {
  std::optional<Outline> outline;
  std::string reason;
};
OutlineOrReason wheel_outline(const Wheel& wheel, const OutlineRequest& request);

}  // namespace ruota
