#pragma once
// The wheel's true outline, 1:1 in mm, centred on the origin, for a laser, a router, a printer
// or a CAD program. Each tooth: two involutes of the 20° base circle (DP cos 20°) up to the tip
// circle DE, the tip land, and on each side a circular fillet tangent to the flank and to the
// root circle DI. Below the base circle the flank goes on as a radial line, as a wheel with
// fewer than about 40 teeth needs, its root circle lying inside the base circle. The tooth is
// P/2 less the backlash thick on the pitch circle DP, the backlash taken evenly off both flanks.
//
// The fillet is the largest circle of radius up to 0.38 M (the fillet of the ISO 53 basic rack)
// that touches the flank no higher than one module below the pitch circle (below where a
// standard mate's tip reaches) and fits in half the space between two teeth. A circular fillet
// leaves no undercut: below 17 teeth a wheel cut by a rack would have one, and its mate must
// then not reach below the involute's start.
//
// Every curve is flattened into chords within `tolerance_mm` of it, and the vertices are
// rounded to a grid of 10 nm, so the outline is one closed polygon of exact decimal points that
// the SVG and the DXF write alike, the same on every machine (maths/trig.h's sines only).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "workshop/wheel.h"

namespace ruota {

inline constexpr double kOutlineGridMm = 1e-5;  // 10 nm: the vertices' decimals
inline constexpr double kFinestToleranceMm = 0.001;
inline constexpr std::size_t kMaxOutlinePoints = 1'000'000;  // about 40 MB of DXF

struct OutlineRequest {
  double backlash_mm = 0;                    // taken off the tooth thickness on the pitch circle
  double bore_mm = 0;                        // the bore's diameter; 0 for none
  double tolerance_mm = kFinestToleranceMm;  // the chords' largest distance from the curves
};

// A vertex in units of kOutlineGridMm.
struct GridPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  bool operator==(const GridPoint&) const = default;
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

// mm as a decimal with up to five decimals, trailing zeros dropped ("12.5", "-0.00001", "3").
std::string grid_decimal(std::int64_t units);
void append_grid_decimal(std::string& out, std::int64_t units);
// A length in mm on the grid (rounded to the nearest 10 nm, halves away from zero).
std::int64_t to_grid(double mm);

}  // namespace ruota
