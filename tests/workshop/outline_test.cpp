// The outline read back from its DXF, measured against the wheel: tip and root circles, the
// number of teeth, the tooth thickness along the pitch circle, the flanks' distance from the
// exact involute (computed here with the C library's tan and acos, not ruota's sines), and a
// closed chain without a crossing or a repeated vertex.
#include "workshop/outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "outline_reading.h"
#include "rack_cutter.h"
#include "table_wheel.h"
#include "workshop/outline_files.h"

namespace ruota::workshop {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMicron = 0.001;
constexpr double kGrid = kOutlineGridMm;

using testing::Dxf;
using testing::P;
using testing::parse_dxf;

double radius(P p) {
  return std::hypot(p.x, p.y);
}

// The point's angle from the middle of its nearest tooth.
double from_tooth_middle(P p, int teeth) {
  const double a = std::atan2(p.y, p.x);
  const double k = std::round(a * teeth / (2 * kPi));
  return a - 2 * kPi * k / teeth;
}

bool crosses(P a, P b, P c, P d) {
  const auto side = [](P o, P u, P v) {
    return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
  };
  const double d1 = side(c, d, a), d2 = side(c, d, b), d3 = side(a, b, c), d4 = side(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Edges sorted into the teeth their middles belong to; each is checked against the edges of its
// own tooth and of the two beside it (no edge is longer than a tooth).
int crossings(const std::vector<P>& pts, int teeth) {
  const std::size_t n = pts.size();
  std::vector<std::vector<std::size_t>> by_tooth(static_cast<std::size_t>(teeth));
  const auto tooth_of = [&](std::size_t i) {
    const P a = pts[i], b = pts[(i + 1) % n];
    double t = std::atan2(a.y + b.y, a.x + b.x) / (2 * kPi) * teeth;
    if (t < 0) t += teeth;
    return static_cast<std::size_t>(t) % static_cast<std::size_t>(teeth);
  };
  for (std::size_t i = 0; i < n; ++i) by_tooth[tooth_of(i)].push_back(i);
  int count = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t t = tooth_of(i);
    for (std::size_t dt : {teeth - 1u + 0 * t, 0u + 0 * t, 1u + 0 * t}) {
      for (std::size_t j : by_tooth[(t + dt) % static_cast<std::size_t>(teeth)]) {
        if (j <= i || j == i + 1 || (i == 0 && j == n - 1)) continue;
        if (crosses(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) ++count;
      }
    }
  }
  return count;
}

// The tooth thicknesses along the pitch circle: where the chain crosses it, the arcs inside.
std::vector<double> pitch_thicknesses(const std::vector<P>& pts, double rp) {
  std::vector<double> angles;
  std::vector<bool> rising;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const P a = pts[i], b = pts[(i + 1) % pts.size()];
    const double ra = radius(a), rb = radius(b);
    if ((ra < rp) == (rb < rp)) continue;
    const double f = (rp - ra) / (rb - ra);
    angles.push_back(std::atan2(a.y + f * (b.y - a.y), a.x + f * (b.x - a.x)));
    rising.push_back(rb > ra);
  }
  std::vector<double> out;
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    if (!rising[i] || rising[i + 1]) continue;
    double span = angles[i + 1] - angles[i];
    if (span < 0) span += 2 * kPi;
    out.push_back(span * rp);
  }
  return out;
}

ToothForm with_backlash(double backlash) {
  ToothForm tooth = kTableTooth;
  tooth.backlash = backlash;
  return tooth;
}

struct Case {
  const char* name;
  int teeth;
  float module;
  double backlash = 0;
  double bore = 0;
  double degrees = 20;  // the pressure angle
  double shift = 0;
  BasicRack rack = kTableRack;
};

// The wheel's figures from the rack, computed here with the C library's sines: the tip, root,
// pitch and base radii, the tooth's thickness on the pitch circle, and the form circle, where
// the rack's straight flank stops (its corner's tip radius as rack_cutter.h fits it).
struct Figures {
  double ra, rf, rp, rb, thickness, alpha, form;
  bool undercut;  // the straight flank's end reaches past the interference point

  explicit Figures(const Case& c) {
    const double m = c.module;
    alpha = c.degrees * kPi / 180;
    rp = m * c.teeth / 2;
    rb = rp * std::cos(alpha);
    ra = rp + m * (c.rack.addendum + c.shift);
    rf = rp - m * (c.rack.dedendum - c.shift);
    thickness = m * (kPi / 2 + 2 * c.shift * std::tan(alpha)) - c.backlash;
    const double rho = testing::Cutter({c.teeth, m, c.degrees, c.shift, c.backlash, c.rack}).rho;
    const double depth = m * (c.rack.dedendum - c.shift) - rho * (1 - std::sin(alpha));
    const double roll = rp * std::sin(alpha) - depth / std::sin(alpha);
    undercut = roll < 0;
    form = std::hypot(rb, roll);
  }

  // The exact tooth's half angle at radius r: s/d + inv a - inv a_r, cos a_r = rb / r.
  double half_angle(double r) const {
    const double ar = std::acos(rb / r);
    return thickness / (2 * rp) + (std::tan(alpha) - alpha) - (std::tan(ar) - ar);
  }
};

TEST(WheelOutline, MeasuresAsTheWheelItDraws) {
  const Case cases[] = {
      {"fewest teeth, undercut", 5, 2},
      {"few teeth with backlash, undercut", 12, 1.5f, 0.1},
      {"the usual wheel with a bore", 20, 3, 0, 10},
      {"watch module", 40, 0.05f, 0.002},
      {"root above the base circle", 60, 1, 0.05, 20},
      {"many teeth, coarse", 200, 8, 0.3, 500},
      {"thousands of fine teeth", 3000, 0.2f},
      {"at 14.5°", 40, 2, 0.05, 0, 14.5},
      {"at 25°, a full-round cutter tip", 30, 1, 0, 10, 25},
      {"ISO's rack, shifted out of undercut", 12, 2, 0.05, 0, 20, 0.5, kIsoRack},
      {"ISO's rack, shifted in", 30, 1, 0, 10, 20, -0.4, kIsoRack},
      {"ISO's rack, most shift", 60, 1, 0, 0, 20, 2, kIsoRack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Wheel w = table_wheel(c.teeth, c.module);
    OutlineRequest request;
    request.bore_mm = c.bore;
    const ToothForm tooth{c.rack, c.degrees * kPi / 180, c.shift, c.backlash};
    const OrReason<Outline> got = wheel_outline(w, tooth, request);
    ASSERT_TRUE(got) << got.reason().text;
    const Dxf dxf = parse_dxf(dxf_outline(*got));
    ASSERT_EQ(dxf.polylines, 1);
    EXPECT_TRUE(dxf.closed);
    const std::vector<P>& pts = dxf.points;
    ASSERT_GT(pts.size(), static_cast<std::size_t>(8 * c.teeth));

    // Tip and root circles; the teeth counted as the runs of vertices on the tip circle.
    const Figures f(c);
    double highest = 0, lowest = f.ra;
    int tips = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const double r = radius(pts[i]);
      highest = std::max(highest, r);
      lowest = std::min(lowest, r);
      const bool on_tip = r > f.ra - kGrid,
                 before = radius(pts[(i + pts.size() - 1) % pts.size()]) > f.ra - kGrid;
      if (on_tip && !before) ++tips;
    }
    EXPECT_NEAR(highest, f.ra, kGrid);
    EXPECT_NEAR(lowest, f.rf, kMicron);
    EXPECT_EQ(tips, c.teeth);
    EXPECT_NEAR(got->tip_diameter_mm, 2 * f.ra, 1e-9 * f.ra);
    EXPECT_NEAR(got->root_diameter_mm, 2 * f.rf, 1e-9 * f.ra);

    // Every tooth s less the backlash thick along the pitch circle, within a micron (a vertex
    // lies on it). A wheel shifted so far that its root lies outside the pitch circle: as thick
    // as its involutes make it halfway up its flanks, where each flank's chord may cross the
    // circle a micron off its curve.
    const bool on_pitch = f.rp > f.form && f.rp < f.ra;
    const double measured_r = on_pitch ? f.rp : (f.form + f.ra) / 2;
    const double expected = on_pitch ? f.thickness : 2 * measured_r * f.half_angle(measured_r);
    const std::vector<double> thick = pitch_thicknesses(pts, measured_r);
    ASSERT_EQ(thick.size(), static_cast<std::size_t>(c.teeth));
    for (double t : thick) ASSERT_NEAR(t, expected, on_pitch ? kMicron : 2 * kMicron);

    // The involute starts on the form circle, or higher where the cutter undercuts it; from
    // there the flanks, vertices and the middles of their chords, lie within a micron of the
    // involute (the distance along the normal: the angle's error times r cos a_r).
    const double form = got->form_diameter_mm / 2;
    EXPECT_EQ(got->undercut, f.undercut);
    if (f.undercut) {
      EXPECT_GT(form, f.rb);
    } else {
      EXPECT_NEAR(form, f.form, 1e-9 * f.ra);
    }
    const double flank_from = std::max(f.rb, form) + kMicron;
    double worst = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const P a = pts[i], b = pts[(i + 1) % pts.size()];
      if (radius(a) < flank_from || radius(b) < flank_from ||
          (radius(a) > f.ra - kGrid && radius(b) > f.ra - kGrid))
        continue;
      for (P q : {a, P{(a.x + b.x) / 2, (a.y + b.y) / 2}}) {
        const double r = radius(q);
        const double off = std::fabs(std::fabs(from_tooth_middle(q, c.teeth)) - f.half_angle(r));
        worst = std::max(worst, off * r * (f.rb / r));
      }
    }
    EXPECT_LE(worst, kMicron);

    // One closed chain: no vertex twice, no two edges crossing.
    std::set<std::pair<double, double>> seen;
    for (P p : pts) seen.insert({p.x, p.y});
    EXPECT_EQ(seen.size(), pts.size());
    EXPECT_EQ(crossings(pts, c.teeth), 0);

    if (c.bore > 0) {
      ASSERT_EQ(dxf.circle_radii.size(), 1u);
      EXPECT_EQ(dxf.circle_radii[0], c.bore / 2);
    } else {
      EXPECT_TRUE(dxf.circle_radii.empty());
    }
  }
}

TEST(WheelOutline, RefusesWhatLeavesNoOutline) {
  const Wheel w = table_wheel(20, 3);
  const double nan = std::nan("");
  const double inf = INFINITY;
  const double finest = kFinestToleranceMm;
  const auto shifted = [](double shift) {
    ToothForm tooth = kTableTooth;
    tooth.shift = shift;
    return tooth;
  };
  const auto tip = [](double diameter) {
    OutlineRequest request;
    request.tip_diameter_mm = diameter;
    return request;
  };
  const ToothForm iso{kIsoRack, kPressure20, 0, 0};
  const struct {
    const char* name;
    Wheel wheel;
    ToothForm tooth;
    OutlineRequest request;
    const char* reason;
    Refusal code;
  } cases[] = {
      {"a shift beyond +2", w, shifted(2.01), {}, "from -1 to +2", Refusal::out_of_range},
      {"a shift below -1", w, shifted(-1.01), {}, "from -1 to +2", Refusal::out_of_range},
      {"a shift not a number", w, shifted(nan), {}, "from -1 to +2", Refusal::out_of_range},
      {"a tip not a number", w, kTableTooth, tip(nan), "the tip diameter", Refusal::out_of_range},
      {"a negative tip", w, kTableTooth, tip(-60), "the tip diameter", Refusal::out_of_range},
      {"a tip over a kilometre", w, kTableTooth, tip(2e6), "more than", Refusal::out_of_range},
      {"a tip shortened below the form circle", w, kTableTooth, tip(55),
       "is not above the form circle of 56.55162 mm", Refusal::no_outline},
      {"an undercut past the tip",
       table_wheel(5, 1),
       shifted(-1),
       {},
       "the undercut leaves no involute",
       Refusal::no_outline},
      {"teeth pointed inside the tip circle",
       table_wheel(5, 1),
       ToothForm{kIsoRack, kPressure20, 0.5, 0},
       {},
       "come to a point inside the tip circle: its diameter must be below 7.8",
       Refusal::no_outline},
      {"a tip past the point", w, iso, tip(70), "must be below 69.23002 mm", Refusal::no_outline},
      {"negative backlash",
       w,
       with_backlash(-0.1),
       {0, finest},
       "the backlash is not",
       Refusal::out_of_range},
      {"backlash not a number",
       w,
       with_backlash(nan),
       {0, finest},
       "the backlash is not",
       Refusal::out_of_range},
      {"backlash beyond the pointed tooth",
       w,
       with_backlash(2.4),
       {0, finest},
       "leaves no tooth",
       Refusal::no_outline},
      {"bore on the root circle",
       w,
       kTableTooth,
       {52.981, finest},
       "cuts the root circle of 52.98 mm",
       Refusal::no_outline},
      {"infinite bore", w, kTableTooth, {inf, finest}, "the bore is not", Refusal::out_of_range},
      {"tolerance too fine",
       w,
       kTableTooth,
       {0, 0.0005},
       "the tolerance is not",
       Refusal::out_of_range},
      {"module too fine for the grid",
       table_wheel(20, 0.001f),
       kTableTooth,
       {},
       "the module is below",
       Refusal::out_of_range},
      {"module just under the one typed as 0.01",
       table_wheel(20, 0.0099999f),
       kTableTooth,
       {},
       "the module is below",
       Refusal::out_of_range},
      {"module over 1000 mm",
       table_wheel(5, 1001),
       kTableTooth,
       {},
       "the module is above",
       Refusal::out_of_range},
      {"bore just inside the root circle",
       w,
       kTableTooth,
       {w.root_diameter - 0.0002, finest},
       "teeth whole",
       Refusal::no_outline},
      {"bore inside the root circle by less than a coarse tolerance",
       w,
       kTableTooth,
       {w.root_diameter - 0.5, 1},
       "teeth whole",
       Refusal::no_outline},
      {"too many points",
       table_wheel(10000, 50),
       kTableTooth,
       {},
       "a coarser tolerance",
       Refusal::too_large},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const OrReason<Outline> got = wheel_outline(c.wheel, c.tooth, c.request);
    ASSERT_FALSE(got);
    EXPECT_NE(got.reason().text.find(c.reason), std::string::npos) << got.reason().text;
    EXPECT_EQ(got.reason().code, c.code) << refusal_code(got.reason().code);
  }
  // The largest backlash the message names still leaves a tooth with a tip land.
  EXPECT_TRUE(wheel_outline(w, with_backlash(2.38), {}));
}

// The ends of the module's range are in it: 0.01 as typed (the float nearest it, just under the
// double 0.01) and 1000 mm.
TEST(WheelOutline, TakesTheModulesAtTheEndsOfTheRange) {
  for (const float module : {0.01f, 1000.0f}) {
    SCOPED_TRACE(module);
    const OrReason<Outline> got = wheel_outline(table_wheel(20, module), kTableTooth, {});
    EXPECT_TRUE(got) << got.reason().text;
  }
}

// The nearest the outline read back from its DXF comes to the centre: on an edge.
double innermost(const std::vector<P>& pts) {
  double nearest = INFINITY;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const P a = pts[i], b = pts[(i + 1) % pts.size()];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(-(a.x * dx + a.y * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    nearest = std::min(nearest, std::hypot(a.x + t * dx, a.y + t * dy));
  }
  return nearest;
}

// A bore leaves the teeth whole: its circle stays the tolerance inside the outline as written.
// A bore over the root circle's chords is refused, naming the largest that is not; that one's
// circle, as written, keeps its distance, and the next larger is refused. The usual wheel's are
// outline.h's worked example.
TEST(WheelOutline, ABoreLeavesTheTeethWhole) {
  const struct {
    const char* name;
    int teeth;
    float module;
    double tolerance;
    double largest = 0;    // the largest bore, where the example names it
    double innermost = 0;  // how near the polygon comes to the centre, where it names it
  } cases[] = {
      {"fewest teeth, root inside the base circle", 5, 2, kFinestToleranceMm},
      {"the usual wheel", 20, 2, kFinestToleranceMm, 35.3176, 17.65981},
      {"the usual wheel, coarse chords", 20, 2, 1, 33.3196},
      {"root above the base circle", 60, 1, 0.01},
      {"watch module", 40, 0.05f, 0.004},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Wheel w = table_wheel(c.teeth, c.module);
    OutlineRequest request;
    request.tolerance_mm = c.tolerance;
    request.bore_mm = w.root_diameter - kGrid;
    const OrReason<Outline> over = wheel_outline(w, kTableTooth, request);
    ASSERT_FALSE(over);
    const std::string says = "the bore must be at most ";
    ASSERT_EQ(over.reason().text.find(says), 0u) << over.reason().text;
    const double largest = std::stod(over.reason().text.substr(says.size()));
    if (c.largest > 0) {
      EXPECT_EQ(largest, c.largest);
    }

    request.bore_mm = largest;
    const OrReason<Outline> got = wheel_outline(w, kTableTooth, request);
    ASSERT_TRUE(got) << got.reason().text;
    const Dxf dxf = parse_dxf(dxf_outline(*got));
    ASSERT_EQ(dxf.circle_radii.size(), 1u);
    EXPECT_LT(dxf.circle_radii[0] + c.tolerance, innermost(dxf.points));
    EXPECT_GT(dxf.circle_radii[0] + c.tolerance, innermost(dxf.points) - 2 * kGrid);

    if (c.innermost > 0) {
      EXPECT_NEAR(innermost(dxf.points), c.innermost, kGrid);
    }

    request.bore_mm = largest + 2 * kGrid;
    EXPECT_FALSE(wheel_outline(w, kTableTooth, request));
  }
}

// outline_files.h's worked example: the files' wheel described by the tip and root it is drawn
// to; a shifted wheel's root, and a tip shortened as a pair asks.
TEST(WheelOutline, NamesTheWheelItDraws) {
  const Wheel w = table_wheel(20, 3);
  const OrReason<Outline> got = wheel_outline(w, with_backlash(0.1), {10, kFinestToleranceMm});
  ASSERT_TRUE(got) << got.reason().text;
  const Drawing d = drawing_of(*got);
  EXPECT_EQ(d.title, "Ruota di 20 denti, modulo 3 mm");
  EXPECT_EQ(d.description,
            "dente della tabella, 20\u00B0, spostamento 0, DE 65.1 mm, DI 52.98 mm, gioco 0.1 mm, "
            "foro 10 mm");
  OutlineRequest shortened;
  shortened.tip_diameter_mm = 66.6;
  const OrReason<Outline> shifted = wheel_outline(w, {kIsoRack, kPressure20, 0.3, 0}, shortened);
  ASSERT_TRUE(shifted) << shifted.reason().text;
  EXPECT_EQ(
      drawing_of(*shifted).description,
      "dente ISO 53 profilo A, 20\u00B0, spostamento +0.3, DE 66.6 mm, DI 54.3 mm, gioco 0 mm, "
      "foro 0 mm");
}

TEST(WheelOutline, WritesDecimalsExactly) {
  const struct {
    std::int64_t units;
    const char* text;
  } cases[] = {{0, "0"},          {300000, "3"},        {-1, "-0.00001"},
               {1250000, "12.5"}, {-3305000, "-33.05"}, {123456789012, "1234567.89012"}};
  for (const auto& c : cases) EXPECT_EQ(grid_decimal(c.units), c.text) << c.units;
  EXPECT_EQ(to_grid(0.000005), 1);  // halves away from zero
  EXPECT_EQ(to_grid(-2.5e-5), -3);
}

}  // namespace
}  // namespace ruota::workshop
