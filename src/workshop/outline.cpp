#include "workshop/outline.h"

#include <algorithm>
#include <cmath>

#include "maths/trig.h"
#include "workshop/involute.h"
#include "workshop/ranges.h"

namespace ruota {

namespace {

using involute::kPi;

constexpr double kFilletOfModule = 0.38;  // ISO 53's basic rack: root fillet 0.38 m
constexpr double kMinBoreMm = 0.01;
constexpr double kGridPerMm = 100000;  // 1 / kOutlineGridMm, exactly
// The chords take this share of the tolerance; the grid's rounding (at most 7 nm) the rest.
constexpr double kChordShare = 0.9;

struct Vec {
  double x = 0;
  double y = 0;
};

Vec operator+(Vec a, Vec b) {
  return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y};
}
Vec operator*(double k, Vec a) {
  return {k * a.x, k * a.y};
}
double dot(Vec a, Vec b) {
  return a.x * b.x + a.y * b.y;
}
Vec polar(double r, double angle) {
  return {r * trig::cos(angle), r * trig::sin(angle)};
}
double angle_of(Vec a) {
  return trig::atan2(a.y, a.x);
}

// Tooth 0's upper flank side, in the wheel's frame: the tooth is centred on +x, the space
// between it and the next one on the angle pi/z.
struct Tooth {
  double tip_r, root_r, base_r, pitch_r;
  double base_half_angle;   // psi at the base circle: s/d + inv 20°
  double half_pitch_angle;  // pi/z
  double module;
};

// The flank's point at roll angle t of the involute (t >= 0: r = rb sqrt(1 + t^2)), and the
// flank's normal there, pointing away from the tooth: the involute starts at the base circle at
// the angle base_half_angle and unwinds towards the tooth's centre line.
struct FlankPoint {
  Vec at;
  Vec normal;
};
FlankPoint involute_point(const Tooth& tooth, double t) {
  const double beta = tooth.base_half_angle - t;
  const double c = trig::cos(beta);
  const double s = trig::sin(beta);
  return {tooth.base_r * Vec{c - t * s, s + t * c}, {-s, c}};
}
double roll_at(const Tooth& tooth, double r) {
  const double q = r / tooth.base_r;
  return q > 1 ? std::sqrt(q * q - 1) : 0;
}
// Below the base circle the flank is the radial line at base_half_angle.
FlankPoint flank_at(const Tooth& tooth, double r) {
  if (r >= tooth.base_r) return involute_point(tooth, roll_at(tooth, r));
  const double c = trig::cos(tooth.base_half_angle);
  const double s = trig::sin(tooth.base_half_angle);
  return {r * Vec{c, s}, {-s, c}};
}

// The circle tangent to the flank at `touch` and to the root circle from outside:
// |T + rho n| = rf + rho gives rho = (|T|^2 - rf^2) / (2 (rf - T.n)).
struct Fillet {
  double touch_r = 0;
  FlankPoint touch;
  double radius = 0;
  Vec centre;
  bool fits = false;
};
Fillet fillet_touching_at(const Tooth& tooth, double r) {
  Fillet f;
  f.touch_r = r;
  f.touch = flank_at(tooth, r);
  const double below = tooth.root_r - dot(f.touch.at, f.touch.normal);
  if (!(below > 0)) return f;
  f.radius = (dot(f.touch.at, f.touch.at) - tooth.root_r * tooth.root_r) / (2 * below);
  f.centre = f.touch.at + f.radius * f.touch.normal;
  f.fits = f.radius >= 0 && f.radius <= kFilletOfModule * tooth.module &&
           angle_of(f.centre) <= tooth.half_pitch_angle;
  return f;
}

// The fillet touching the flank highest, at most one module below the pitch circle: the radius
// and the angle of its centre grow with the height where it touches.
Fillet root_fillet(const Tooth& tooth) {
  double low = tooth.root_r;
  double high = tooth.pitch_r - tooth.module;
  if (fillet_touching_at(tooth, high).fits) return fillet_touching_at(tooth, high);
  for (int i = 0; i < 100 && low < high; ++i) {
    const double mid = low + (high - low) / 2;
    if (!(mid > low && mid < high)) break;
    (fillet_touching_at(tooth, mid).fits ? low : high) = mid;
  }
  return fillet_touching_at(tooth, low);
}

int steps(double span, double step) {
  if (!(span > 0)) return 0;
  const double n = std::ceil(span / step);
  return n < 1 ? 1 : static_cast<int>(n);
}

// Chords of a circle of radius r no farther than e from it: r (1 - cos(a/2)) <= r a^2 / 8 = e.
double arc_step(double r, double e) {
  return std::sqrt(8 * e / r);
}

// The steps of each piece of the half tooth, counted before any point is made.
struct Pieces {
  int tip = 0, upper_flank = 0, lower_flank = 0, fillet = 0, root = 0;
  double tip_half_angle = 0, tip_roll = 0, pitch_roll = 0, low_roll = 0;
  double fillet_from = 0, fillet_sweep = 0, root_from = 0;
  int points() const { return tip + upper_flank + lower_flank + fillet + root + 2; }
};

Pieces pieces_of(const Tooth& tooth, const Fillet& fillet, double e) {
  Pieces p;
  p.tip_roll = roll_at(tooth, tooth.tip_r);
  p.tip_half_angle = angle_of(involute_point(tooth, p.tip_roll).at);
  p.pitch_roll = roll_at(tooth, tooth.pitch_r);
  p.low_roll = roll_at(tooth, fillet.touch_r);
  p.tip = steps(p.tip_half_angle, arc_step(tooth.tip_r, e));
  // The involute's radius of curvature is rb t: a chord of dt there strays rb t dt^2 / 8. A
  // vertex on the pitch circle keeps the tooth's thickness there exact.
  const double roll_step = std::sqrt(8 * e / (tooth.base_r * p.tip_roll));
  p.upper_flank = steps(p.tip_roll - p.pitch_roll, roll_step);
  p.lower_flank = steps(p.pitch_roll - p.low_roll, roll_step);
  p.fillet_from = angle_of(fillet.touch.at - fillet.centre);
  p.fillet_sweep = angle_of(fillet.centre) + kPi - p.fillet_from;
  while (p.fillet_sweep > kPi) p.fillet_sweep -= 2 * kPi;
  while (p.fillet_sweep < -kPi) p.fillet_sweep += 2 * kPi;
  if (fillet.radius > 0) p.fillet = steps(std::fabs(p.fillet_sweep), arc_step(fillet.radius, e));
  p.root_from = angle_of(fillet.centre);
  p.root = steps(tooth.half_pitch_angle - p.root_from, arc_step(tooth.root_r, e));
  return p;
}

// From the tip's middle to the middle of the space after the tooth: the tip land, the involute,
// the radial line below the base circle, the fillet, the root circle.
std::vector<Vec> half_tooth(const Tooth& tooth, const Fillet& fillet, const Pieces& p) {
  std::vector<Vec> out;
  out.reserve(static_cast<std::size_t>(p.points()));
  for (int i = 0; i <= p.tip; ++i) out.push_back(polar(tooth.tip_r, p.tip_half_angle * i / p.tip));
  for (int i = 1; i <= p.upper_flank; ++i)
    out.push_back(
        involute_point(tooth, p.tip_roll - (p.tip_roll - p.pitch_roll) * i / p.upper_flank).at);
  for (int i = 1; i <= p.lower_flank; ++i)
    out.push_back(
        involute_point(tooth, p.pitch_roll - (p.pitch_roll - p.low_roll) * i / p.lower_flank).at);
  if (fillet.touch_r < tooth.base_r) out.push_back(fillet.touch.at);
  for (int i = 1; i <= p.fillet; ++i)
    out.push_back(fillet.centre +
                  polar(fillet.radius, p.fillet_from + p.fillet_sweep * i / p.fillet));
  const double root_sweep = tooth.half_pitch_angle - p.root_from;
  for (int i = 1; i < p.root; ++i)
    out.push_back(polar(tooth.root_r, p.root_from + root_sweep * i / p.root));
  out.push_back(polar(tooth.root_r, tooth.half_pitch_angle));
  return out;
}

GridPoint on_grid(Vec v) {
  return {to_grid(v.x), to_grid(v.y)};
}

// Every tooth: the mirrored half backwards without the space's middle (the tooth before wrote
// it), then the half from the tip's middle on.
std::vector<GridPoint> whole_wheel_points(const std::vector<Vec>& half, int teeth) {
  std::vector<GridPoint> out;
  out.reserve(2 * half.size() * static_cast<std::size_t>(teeth));
  for (int k = 0; k < teeth; ++k) {
    const double turn = 2 * kPi * k / teeth;
    const double c = trig::cos(turn);
    const double s = trig::sin(turn);
    const auto add = [&](Vec v) {
      const GridPoint g = on_grid({c * v.x - s * v.y, s * v.x + c * v.y});
      if (out.empty() || !(out.back() == g)) out.push_back(g);
    };
    for (std::size_t i = half.size() - 1; i-- > 1;) add({half[i].x, -half[i].y});
    for (const Vec& v : half) add(v);
  }
  while (out.size() > 1 && out.back() == out.front()) out.pop_back();
  return out;
}

// The nearest the polygon comes to the centre, in mm: on an edge, where a chord of the root
// circle sags inside its vertices.
double innermost_mm(const std::vector<GridPoint>& points) {
  double nearest = INFINITY;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const GridPoint& p = points[i];
    const GridPoint& q = points[(i + 1) % points.size()];
    const Vec a{static_cast<double>(p.x), static_cast<double>(p.y)};
    const Vec edge{static_cast<double>(q.x - p.x), static_cast<double>(q.y - p.y)};
    const double length2 = dot(edge, edge);
    double t = length2 > 0 ? -dot(a, edge) / length2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    const Vec closest = a + t * edge;
    nearest = std::min(nearest, std::sqrt(dot(closest, closest)));
  }
  return nearest / kGridPerMm;
}

OutlineOrReason none(std::string reason) {
  return {std::nullopt, std::move(reason)};
}

std::string mm(double v) {
  return grid_decimal(to_grid(v)) + " mm";
}

}  // namespace

std::int64_t to_grid(double mm) {
  return std::llround(mm * kGridPerMm);
}

void append_grid_decimal(std::string& out, std::int64_t units) {
  char digits[24];
  char* end = digits + sizeof digits;
  char* at = end;
  const std::uint64_t u =
      units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  // The five decimals, trailing zeros dropped, then the whole millimetres (32-bit divisions
  // where they fit: most of a file's time is here).
  std::uint32_t decimals = static_cast<std::uint32_t>(u % 100000);
  if (decimals != 0) {
    int places = 5;
    while (decimals % 10 == 0) {
      decimals /= 10;
      --places;
    }
    for (; places > 0; --places, decimals /= 10) *--at = static_cast<char>('0' + decimals % 10);
    *--at = '.';
  }
  std::uint64_t whole = u / 100000;
  do {
    *--at = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (units < 0) *--at = '-';
  out.append(at, end);
}

std::string grid_decimal(std::int64_t units) {
  std::string out;
  append_grid_decimal(out, units);
  return out;
}

OutlineOrReason wheel_outline(const Wheel& wheel, const OutlineRequest& request) {
  if (!std::isfinite(request.backlash_mm) || request.backlash_mm < 0)
    return none("the backlash is not a finite number of mm from 0");
  if (!std::isfinite(request.bore_mm) || request.bore_mm < 0)
    return none("the bore is not a finite number of mm from 0");
  if (!std::isfinite(request.tolerance_mm) || !(request.tolerance_mm >= kFinestToleranceMm))
    return none("the tolerance is not a finite number of mm from " + mm(kFinestToleranceMm));
  if (auto reason = module_out_of_range(wheel.module)) return none(*reason);
  if (wheel.outside_diameter > kMaxDiameterMm)
    return none("the wheel is more than " + mm(kMaxDiameterMm) + " across");
  if (request.bore_mm > 0 && request.bore_mm < kMinBoreMm)
    return none("the bore is below " + mm(kMinBoreMm));
  if (request.bore_mm >= wheel.root_diameter)
    return none("the bore cuts the root circle DI of " + mm(wheel.root_diameter));

  Tooth tooth;
  tooth.tip_r = wheel.outside_diameter / 2;
  tooth.root_r = wheel.root_diameter / 2;
  tooth.pitch_r = wheel.pitch_diameter / 2;
  tooth.base_r = tooth.pitch_r * involute::cos_pressure();
  tooth.module = wheel.module;
  tooth.half_pitch_angle = kPi / wheel.teeth;
  const double inv20 = involute::inv(involute::kPressureAngle);
  const double thickness = wheel.pitch / 2 - request.backlash_mm;
  tooth.base_half_angle = thickness / wheel.pitch_diameter + inv20;
  // The tip is pointed when the half angle there, s/d + inv 20° - inv a_tip, reaches 0.
  const double tip_pressure = trig::acos(tooth.base_r / tooth.tip_r);
  const double pointed = wheel.pitch_diameter * (involute::inv(tip_pressure) - inv20);
  const double most_backlash = wheel.pitch / 2 - pointed;
  if (!(request.backlash_mm < most_backlash))
    return none("the backlash leaves no tooth: it must be below " + mm(most_backlash));

  const Fillet fillet = root_fillet(tooth);
  if (!fillet.fits) return none("the teeth leave no room for a root fillet");
  const Pieces pieces = pieces_of(tooth, fillet, request.tolerance_mm * kChordShare);
  const double count = 2.0 * pieces.points() * wheel.teeth;
  if (count > static_cast<double>(kMaxOutlinePoints))
    return none("the outline would have more than " + std::to_string(kMaxOutlinePoints) +
                " points at a tolerance of " + mm(request.tolerance_mm) +
                "; a coarser tolerance needs fewer");

  Outline outline;
  outline.wheel = wheel;
  outline.request = request;
  outline.fillet_radius_mm = fillet.radius;
  outline.points = whole_wheel_points(half_tooth(tooth, fillet, pieces), wheel.teeth);
  if (request.bore_mm > 0) {
    // The bore leaves the teeth whole: its circle as written stays more than the chords' sag
    // inside the outline as written, which the true curves may lie that far from.
    const double limit = innermost_mm(outline.points) - request.tolerance_mm;
    const std::int64_t most = static_cast<std::int64_t>(std::ceil(limit * kGridPerMm)) - 1;
    const std::string inside = mm(request.tolerance_mm) + " inside the outline";
    if (2 * most < to_grid(kMinBoreMm))
      return none("no bore leaves the teeth whole with its circle " + inside);
    if (to_grid(outline.bore_radius_mm()) > most)
      return none("the bore must be at most " + grid_decimal(2 * most) +
                  " mm to leave the teeth whole, its circle " + inside);
  }
  return {std::move(outline), {}};
}

}  // namespace ruota
