// A pair's two outlines, as ruota-script writes them into one file, turned together through a
// pitch: they never overlap by more than a micron, and without backlash never part by more than
// two (each polygon lies within its tolerance of its curve, so two curves in touch are up to
// twice that apart as written). With backlash they part, and never overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "workshop/mate.h"
#include "workshop/pair_outline.h"

namespace ruota::workshop {
namespace {

constexpr double kMicron = 1e-3;  // mm
constexpr int kSteps = 240;

struct V {
  double x, y;
};

V operator-(V a, V b) {
  return {a.x - b.x, a.y - b.y};
}

double cross(V a, V b) {
  return a.x * b.y - a.y * b.x;
}

double distance_to_segment(V p, V a, V b) {
  const V ab = b - a, ap = p - a;
  const double t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0, 1.0);
  const double dx = ap.x - t * ab.x, dy = ap.y - t * ab.y;
  return std::sqrt(dx * dx + dy * dy);
}

// A polygon turned by `angle` about its centre, moved to `centre`.
std::vector<V> placed(const std::vector<GridPoint>& points, double angle, V centre) {
  const double c = std::cos(angle), s = std::sin(angle);
  std::vector<V> out;
  out.reserve(points.size());
  for (const GridPoint& g : points) {
    const double x = static_cast<double>(g.x) * kOutlineGridMm;
    const double y = static_cast<double>(g.y) * kOutlineGridMm;
    out.push_back({centre.x + c * x - s * y, centre.y + s * x + c * y});
  }
  return out;
}

// The edges of `polygon` that start within `reach` of `near`, as index pairs.
std::vector<std::size_t> edges_near(const std::vector<V>& polygon, V near, double reach) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const V d = polygon[i] - near;
    if (d.x * d.x + d.y * d.y < reach * reach) out.push_back(i);
  }
  return out;
}

struct Apart {
  double overlap = 0;  // the deepest vertex of one inside the other, mm
  double gap = 1e300;  // the least distance between the two outlines, where none overlaps
};

// How a vertex of one polygon stands to the other, its `edges` those near the mesh: inside by
// the crossings of a ray from it straight away from that polygon's centre (it leaves the
// polygon past the tips, within the edges near the mesh), and its distance to the nearest edge.
void measure(const std::vector<V>& from, const std::vector<std::size_t>& vertices,
             const std::vector<V>& other, const std::vector<std::size_t>& edges, V centre,
             double tip_radius, Apart& apart) {
  for (const std::size_t vi : vertices) {
    const V p = from[vi];
    double nearest = 1e300;
    int crossings = 0;
    const V out = p - centre;
    const double length = std::sqrt(out.x * out.x + out.y * out.y);
    const V far{centre.x + out.x / length * (tip_radius + 1),
                centre.y + out.y / length * (tip_radius + 1)};
    for (const std::size_t i : edges) {
      const V a = other[i], b = other[(i + 1) % other.size()];
      nearest = std::min(nearest, distance_to_segment(p, a, b));
      const double d1 = cross(far - p, a - p), d2 = cross(far - p, b - p);
      const double d3 = cross(b - a, p - a), d4 = cross(b - a, far - a);
      if ((d1 > 0) != (d2 > 0) && (d3 > 0) != (d4 > 0)) ++crossings;
    }
    if (crossings % 2 == 1)
      apart.overlap = std::max(apart.overlap, nearest);
    else
      apart.gap = std::min(apart.gap, nearest);
  }
}

struct Turned {
  double most_overlap = 0;  // over the steps
  double most_gap = 0;      // the largest of each step's least distance
};

Turned turn_through_a_pitch(const PairOutline& pair) {
  const int z1 = pair.wheel.wheel.teeth, z2 = pair.mate.wheel.teeth;
  const double m = pair.wheel.wheel.module, a = pair.centre_distance;
  const V wheel_centre{0, 0}, mate_centre{a, 0};
  const V pitch_point{a * z1 / (z1 + z2), 0};
  Turned t;
  for (int step = 0; step < kSteps; ++step) {
    const double turn = 2 * kPi / z1 * step / kSteps;
    const std::vector<V> wheel = placed(pair.wheel.points, turn, wheel_centre);
    const std::vector<V> mate =
        placed(pair.mate.points, pair.mate_turn - turn * z1 / z2, mate_centre);
    const std::vector<std::size_t> wheel_near = edges_near(wheel, pitch_point, 5 * m);
    const std::vector<std::size_t> mate_near = edges_near(mate, pitch_point, 5 * m);
    Apart apart;
    measure(mate, edges_near(mate, pitch_point, 2.5 * m), wheel, wheel_near, wheel_centre,
            pair.wheel.tip_diameter_mm / 2, apart);
    measure(wheel, edges_near(wheel, pitch_point, 2.5 * m), mate, mate_near, mate_centre,
            pair.mate.tip_diameter_mm / 2, apart);
    t.most_overlap = std::max(t.most_overlap, apart.overlap);
    if (apart.overlap == 0) t.most_gap = std::max(t.most_gap, apart.gap);
  }
  return t;
}

PairOutline pair_of(int z1, double m, double x1, const MateRequest& request, double backlash = 0) {
  ToothForm tooth;
  tooth.shift = x1;
  const Wheel wheel = wheel_cut(z1, m, tooth).value();
  const Mate mate = mate_wheel(wheel, tooth, request).value();
  return pair_outline(mate, {}, backlash).value();
}

MateRequest mate_of(int z2, double x2 = 0) {
  MateRequest r;
  r.teeth = z2;
  r.shift = x2;
  return r;
}

TEST(PairMesh, TurnsWithoutOverlapOrPlay) {
  MateRequest at_centre = mate_of(30);
  at_centre.centres = 42.6;  // 0.6 mm beyond a0: the shift sum shared by balanced sliding
  const struct {
    const char* name;
    PairOutline pair;
  } cases[] = {
      {"8/40, the pinion undercut", pair_of(8, 1, 0, mate_of(40))},
      {"12/30 shifted +0.4/+0.1, tips shortened", pair_of(12, 2, 0.4, mate_of(30, 0.1))},
      {"12/30 at 42.6 mm", pair_of(12, 2, 0, at_centre)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Turned t = turn_through_a_pitch(c.pair);
    EXPECT_LE(t.most_overlap, 1 * kMicron);
    EXPECT_LE(t.most_gap, 2 * kMicron);
  }
}

TEST(PairMesh, BacklashPartsTheFlanksAndNeverOverlaps) {
  const PairOutline pair = pair_of(12, 2, 0.4, mate_of(30, 0.1), 0.1);
  const Turned t = turn_through_a_pitch(pair);
  EXPECT_LE(t.most_overlap, 1 * kMicron);
  // Half the backlash each side of the tooth, along the line of action: jt/2 cos aw.
  EXPECT_GT(t.most_gap, 0.02);
  EXPECT_LT(t.most_gap, 0.1);
  // Each tooth jt/2 a0/a thinner on its own pitch circle.
  EXPECT_NEAR(pair.wheel.tooth.backlash, 0.05 * 42 / pair.centre_distance, 1e-15);
  EXPECT_EQ(pair.mate.tooth.backlash, pair.wheel.tooth.backlash);
}

}  // namespace
}  // namespace ruota::workshop
