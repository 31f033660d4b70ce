#include "drawing/arc_raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Every angle goes through trig, not the C library: its last bits differ between machines.
#include "maths/trig.h"

namespace ruota {

namespace {

// pi itself, for the angles of the arcs; the formulas use the program's 3.141592653589.
constexpr double kTruePi = std::numbers::pi;
constexpr double kTwoPi = 2 * kTruePi;
// How far beyond the clip the curve is still followed, so that the pixels just inside the
// clip's edges come out as they would with no clip at all.
constexpr double kMargin_px = 3;

struct Bounds {
  double x1, y1, x2, y2;
  bool contains(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

struct Interval {
  double from, to;
};

int nearest(double v) {
  return static_cast<int>(std::floor(v + 0.5));
}

Point nearest_pixel(double x, double y) {
  return {nearest(x), nearest(y)};
}

bool touching(Point a, Point b) {
  return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

// A path of pixels that drops a pixel when its neighbours on both sides touch each other, so
// it never turns a doubled corner; its first pixel always stays.
class Path {
 public:
  void add(Point p) {
    if (!pixels_.empty() && pixels_.back() == p) return;
    while (pixels_.size() >= 2 && touching(pixels_[pixels_.size() - 2], p)) pixels_.pop_back();
    if (pixels_.empty() || pixels_.back() != p) pixels_.push_back(p);
  }
  const std::vector<Point>& pixels() const { return pixels_; }

 private:
  std::vector<Point> pixels_;
};

// Angles, in any turn, at which the curve meets the edge lines of `b`.
std::vector<double> edge_angles(const EllipseArc& arc, const Bounds& b) {
  std::vector<double> angles;
  auto vertical = [&](double x) {
    if (arc.rx <= 0) return;
    const double c = (x - arc.cx) / arc.rx;
    if (std::abs(c) > 1) return;
    angles.push_back(trig::acos(c));
    angles.push_back(-trig::acos(c));
  };
  auto horizontal = [&](double y) {
    if (arc.ry <= 0) return;
    const double s = (arc.cy - y) / arc.ry;
    if (std::abs(s) > 1) return;
    angles.push_back(trig::asin(s));
    angles.push_back(kTruePi - trig::asin(s));
  };
  vertical(b.x1);
  vertical(b.x2);
  horizontal(b.y1);
  horizontal(b.y2);
  return angles;
}

// Adds each of `angles`, at every turn, that falls strictly between `from` and `to`.
void add_turns(const std::vector<double>& angles, double from, double to,
               std::vector<double>& out) {
  for (const double a : angles)
    for (double t = a + kTwoPi * std::floor((from - a) / kTwoPi); t < to; t += kTwoPi)
      if (t > from) out.push_back(t);
}

// The stretches of the arc along which the curve stays inside `b`: the curve can only enter
// or leave where it meets an edge line, so between two such angles it is wholly in or out.
std::vector<Interval> stretches_inside(const EllipseArc& arc, const Bounds& b) {
  const double end = arc.start + arc.span;
  std::vector<double> cuts{arc.start};
  add_turns(edge_angles(arc, b), arc.start, end, cuts);
  std::sort(cuts.begin() + 1, cuts.end());
  cuts.push_back(end);

  std::vector<Interval> inside;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double mid = (cuts[i] + cuts[i + 1]) / 2;
    if (!b.contains(arc.x(mid), arc.y(mid))) continue;
    if (!inside.empty() && inside.back().to == cuts[i])
      inside.back().to = cuts[i + 1];
    else
      inside.push_back({cuts[i], cuts[i + 1]});
  }
  return inside;
}

// Along each quarter of the ellipse between two points of slope 1 the curve keeps one
// direction and runs closer to horizontal (one pixel per column) or to vertical (per row).
enum class Run { leftward_on_top, downward_on_left, rightward_on_bottom, upward_on_right };

Run run_at(const EllipseArc& arc, double t) {
  const double slope_turn = trig::atan2(arc.ry, arc.rx);  // first angle of slope -1
  const double phase = t - kTwoPi * std::floor(t / kTwoPi);
  if (phase >= slope_turn && phase < kTruePi - slope_turn) return Run::leftward_on_top;
  if (phase >= kTruePi - slope_turn && phase < kTruePi + slope_turn) return Run::downward_on_left;
  if (phase >= kTruePi + slope_turn && phase < kTwoPi - slope_turn) return Run::rightward_on_bottom;
  return Run::upward_on_right;
}

std::vector<double> run_changes(const EllipseArc& arc, double from, double to) {
  const double slope_turn = trig::atan2(arc.ry, arc.rx);
  std::vector<double> changes{from};
  add_turns({slope_turn, kTruePi - slope_turn, kTruePi + slope_turn, kTwoPi - slope_turn}, from, to,
            changes);
  std::sort(changes.begin() + 1, changes.end());
  changes.push_back(to);
  return changes;
}

// Whole numbers from `a` towards `b`, both included when whole.
template <typename Visit>
void whole_numbers(double a, double b, Visit visit) {
  if (b >= a)
    for (double v = std::ceil(a); v <= b; ++v) visit(v);
  else
    for (double v = std::floor(a); v >= b; --v) visit(v);
}

// sqrt(1 - c^2): the sine for the cosine c, or the other way round; c may have been pushed
// just past -1 or 1 by rounding.
double complement(double c) {
  c = std::clamp(c, -1.0, 1.0);
  return std::sqrt((1 - c) * (1 + c));
}

// The pixels of one quarter-run from angle `from` to `to`: at each whole column (or row) the
// pixel nearest to the curve.
void follow_run(const EllipseArc& arc, Run run, double from, double to, Path& path) {
  switch (run) {
    case Run::leftward_on_top:
    case Run::rightward_on_bottom: {
      const double below = run == Run::rightward_on_bottom ? 1 : -1;
      whole_numbers(arc.x(from), arc.x(to), [&](double x) {
        const double c = arc.rx > 0 ? (x - arc.cx) / arc.rx : 0;
        path.add({static_cast<int>(x), nearest(arc.cy + below * arc.ry * complement(c))});
      });
      break;
    }
    case Run::downward_on_left:
    case Run::upward_on_right: {
      const double right = run == Run::upward_on_right ? 1 : -1;
      whole_numbers(arc.y(from), arc.y(to), [&](double y) {
        const double s = arc.ry > 0 ? (arc.cy - y) / arc.ry : 0;
        path.add({nearest(arc.cx + right * arc.rx * complement(s)), static_cast<int>(y)});
      });
      break;
    }
  }
}

}  // namespace

double EllipseArc::x(double t) const {
  return cx + rx * trig::cos(t);
}
double EllipseArc::y(double t) const {
  return cy - ry * trig::sin(t);
}

std::vector<Point> arc_pixels(const EllipseArc& arc, const PixelRect& clip) {
  const Bounds near_clip{clip.x1 - kMargin_px, clip.y1 - kMargin_px, clip.x2 + kMargin_px,
                         clip.y2 + kMargin_px};
  const double end = arc.start + arc.span;
  std::vector<Point> pixels;
  for (const Interval& stretch : stretches_inside(arc, near_clip)) {
    Path path;
    if (stretch.from == arc.start) path.add(nearest_pixel(arc.x(arc.start), arc.y(arc.start)));
    const std::vector<double> changes = run_changes(arc, stretch.from, stretch.to);
    for (std::size_t i = 0; i + 1 < changes.size(); ++i) {
      // Where the slope passes 1 neither run has a sample for up to two pixels; the pixel
      // nearest to the turning point itself bridges them.
      if (i > 0) path.add(nearest_pixel(arc.x(changes[i]), arc.y(changes[i])));
      if (changes[i + 1] <= changes[i]) continue;
      const double mid = (changes[i] + changes[i + 1]) / 2;
      follow_run(arc, run_at(arc, mid), changes[i], changes[i + 1], path);
    }
    if (stretch.to == end) path.add(nearest_pixel(arc.x(end), arc.y(end)));
    for (const Point p : path.pixels())
      if (clip.contains(p.x, p.y)) pixels.push_back(p);
  }
  return pixels;
}

}  // namespace ruota
