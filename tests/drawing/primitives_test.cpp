// LINEA and ARCO: which pixels, where they end, the current point and the clipping.
#include "drawing/primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "drawing/pixel_path.h"

namespace ruota {
namespace {

using testing::Canvas;
using testing::is_simple_path;
using testing::lit_pixels;
using testing::PixelSet;

constexpr float kPi_f = std::numbers::pi_v<float>;
// Odd edges, so that an off-by-one at any of them shows.
constexpr PixelRect kOddView{51, 53, 597, 421};

TEST(DrawingLine, RunsFromEndToEndWithOnePixelPerStep) {
  struct Case {
    Point from, to;
  };
  const Case cases[] = {
      {{100, 100}, {180, 130}}, {{100, 100}, {130, 180}}, {{100, 100}, {20, 130}},
      {{100, 100}, {70, 20}},   {{100, 100}, {180, 70}},  {{100, 100}, {100, 160}},
      {{100, 100}, {40, 100}},  {{100, 100}, {160, 40}},  {{290, 140}, {338, 260}},
      {{480, 90}, {290, 140}},  {{100, 100}, {101, 140}}, {{100, 100}, {101, 101}},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    Point current;
    LINEA(canvas.con, current, c.from, c.to, 15);
    const auto lit = lit_pixels(canvas.con.display());
    const std::size_t steps = std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y));
    EXPECT_EQ(lit.size(), steps + 1) << c.from << " to " << c.to;
    EXPECT_TRUE(is_simple_path(lit, c.from, c.to)) << c.from << " to " << c.to;
    EXPECT_EQ(current, c.to);
  }
}

TEST(DrawingLine, SinglePointAndColour) {
  Canvas canvas;
  Point current{1, 2};
  LINEA(canvas.con, current, {300, 200}, {300, 200}, 12);
  EXPECT_EQ(lit_pixels(canvas.con.display()), (PixelSet{{300, 200}}));
  EXPECT_EQ(canvas.con.display().pixel(300, 200), 12);
  EXPECT_EQ(current, (Point{300, 200}));
}

TEST(DrawingLine, WithoutStartGoesOnFromTheCurrentPoint) {
  Canvas drawn, expected;
  Point current, unused;
  LINEA(drawn.con, current, {320, 240}, {510, 178}, 12);
  LINEA(drawn.con, current, {350, 178}, 15);
  LINEA(drawn.con, current, {360, 299}, 14);
  EXPECT_EQ(current, (Point{360, 299}));
  LINEA(expected.con, unused, {320, 240}, {510, 178}, 12);
  LINEA(expected.con, unused, {510, 178}, {350, 178}, 15);
  LINEA(expected.con, unused, {350, 178}, {360, 299}, 14);
  EXPECT_EQ(drawn.con.display().pixels, expected.con.display().pixels);
}

TEST(DrawingArc, CountsCounterclockwiseOnTheScreen) {
  Canvas canvas;
  ARCO(canvas.con, {300, 200}, 50, 15, 0, kPi_f / 2);  // 3 o'clock up to 12 o'clock
  const auto lit = lit_pixels(canvas.con.display());
  EXPECT_TRUE(is_simple_path(lit, {350, 200}, {300, 150}));
  for (const Point p : lit) EXPECT_TRUE(p.x >= 300 && p.y <= 200) << p;
}

TEST(DrawingArc, WrapsThroughZeroWhenStopIsBelowStart) {
  Canvas right, left;
  ARCO(right.con, {300, 200}, 50, 15, 3 * kPi_f / 2, kPi_f / 2);
  ARCO(left.con, {300, 200}, 50, 15, kPi_f / 2, 3 * kPi_f / 2);
  const auto lit_right = lit_pixels(right.con.display());
  const auto lit_left = lit_pixels(left.con.display());
  EXPECT_TRUE(is_simple_path(lit_right, {300, 250}, {300, 150}));
  EXPECT_TRUE(is_simple_path(lit_left, {300, 150}, {300, 250}));
  EXPECT_TRUE(lit_right.count({350, 200}));
  for (const Point p : lit_right) EXPECT_GE(p.x, 300) << p;
  for (const Point p : lit_left) EXPECT_LE(p.x, 300) << p;
}

TEST(DrawingArc, RatioNarrowsTheHorizontalAxisToWholePixels) {
  struct Case {
    int radius;
    float ratio;
    int rx;
  };
  for (const Case c : {Case{200, 2.5f, 80}, Case{100, 3, 33}, Case{100, 1, 100},
                       Case{100, 0.5f, 100}, Case{45, 2, 23}}) {
    Canvas canvas;
    ARCO(canvas.con, {320, 240}, c.radius, 15, 0, 2 * kPi_f, c.ratio);
    int x_min = 640, x_max = -1, y_min = 480, y_max = -1;
    for (const Point p : lit_pixels(canvas.con.display())) {
      x_min = std::min(x_min, p.x), x_max = std::max(x_max, p.x);
      y_min = std::min(y_min, p.y), y_max = std::max(y_max, p.y);
    }
    EXPECT_EQ(x_min, 320 - c.rx) << c.radius << " / " << c.ratio;
    EXPECT_EQ(x_max, 320 + c.rx) << c.radius << " / " << c.ratio;
    EXPECT_EQ(y_min, 240 - c.radius) << c.radius << " / " << c.ratio;
    EXPECT_EQ(y_max, 240 + c.radius) << c.radius << " / " << c.ratio;
  }
}

// Arcs of every shape the picture uses, and a few that turn through every direction.
struct ArcCase {
  const char* what;
  Point centre;
  int radius;
  float start, stop, ratio;
  Point first, last;  // the pixels nearest to the exact end points
};

const ArcCase kArcCases[] = {
    {"arc 1", {250, 380}, 250, 0, 0.50614548f, 2.5f, {350, 380}, {337, 259}},
    {"arc 4", {250, 380}, 250, 2.63544726f, 3.14159274f, 2.5f, {163, 259}, {150, 380}},
    {"arc 16", {441, 330}, 250, 0, 0.50614548f, 2.5f, {541, 330}, {528, 209}},
    {"arc 27", {250, 853}, 600, 1.42593396f, 1.71565866f, 1, {337, 259}, {163, 259}},
    {"arc 28", {250, 853}, 714, 1.51593399f, 1.62565863f, 1, {289, 140}, {211, 140}},
    {"arc 29", {250, 971}, 599, 1.40149939f, 1.74009323f, 1, {351, 381}, {149, 381}},
    {"quarter through 45 degrees", {300, 240}, 100, 0.1f, 1.5f, 1, {400, 230}, {307, 140}},
    {"ellipse, three quarters", {300, 240}, 150, 0.3f, 5.0f, 2.5f, {357, 196}, {317, 384}},
    {"small circle, 350 degrees", {300, 240}, 12, 0.1f, 6.2f, 1, {312, 239}, {312, 241}},
    {"through 0 and 45", {300, 240}, 80, 5.5f, 1.0f, 1, {357, 296}, {343, 173}},
};

TEST(DrawingArc, EndsAtTheNearestPixelsOnAPathWithoutGapsOrDoubledCorners) {
  for (const ArcCase& c : kArcCases) {
    Canvas canvas(PixelRect{50, 50, 600, 425});
    ARCO(canvas.con, c.centre, c.radius, 15, c.start, c.stop, c.ratio);
    EXPECT_TRUE(is_simple_path(lit_pixels(canvas.con.display()), c.first, c.last)) << c.what;
  }
}

// Long arcs from many starts, so that every arc turns through the points of slope 1, where
// the path changes from one pixel per column to one per row.
TEST(DrawingArc, TurnsThroughEveryDirectionWithoutGapsOrDoubledCorners) {
  const Point centre{320, 240};
  for (const int radius : {9, 57, 100, 171, 230})
    for (const float ratio : {1.0f, 2.5f, 3.6f})
      for (const float start : {0.1f, 0.9f, 2.1f, 2.7f, 3.6f, 4.4f, 5.2f, 5.9f}) {
        const float stop = std::fmod(start + 4.5f, 2 * kPi_f);
        const double rx = ratio > 1 ? std::round(radius / double{ratio}) : radius;
        auto nearest = [&](float t) {
          return Point{static_cast<int>(std::floor(centre.x + rx * std::cos(double{t}) + 0.5)),
                       static_cast<int>(std::floor(centre.y - radius * std::sin(double{t}) + 0.5))};
        };
        Canvas canvas;
        ARCO(canvas.con, centre, radius, 15, start, stop, ratio);
        EXPECT_TRUE(is_simple_path(lit_pixels(canvas.con.display()), nearest(start), nearest(stop)))
            << "radius " << radius << ", ratio " << ratio << ", from " << start;
      }
}

// The start of this arc lies 4e-10 pixel above the boundary between rows 239 and 240, closer
// than a unit in the last place of the sine moves it: with the C library's sine, glibc put the
// first pixel on row 240 and the browser's library on row 239. The truth, and the rasteriser's
// own sine on every machine, give row 239.
TEST(DrawingArc, AnEndOnAPixelBoundaryComesOutTheSameOnEveryMachine) {
  Canvas canvas;
  const float start = 0x1.02096p-1f;
  ARCO(canvas.con, {-11530337, 6359151}, 13167832, 15, start, start + 0.00001f);
  const auto lit = lit_pixels(canvas.con.display());
  EXPECT_TRUE(lit.count({320, 239}));
  EXPECT_FALSE(lit.count({320, 240}));
  EXPECT_FALSE(lit.count({321, 240}));
}

// Draws on a viewport with odd edges and on the whole screen: inside the viewport both must
// show the same pixels, outside it the clipped one none. Returns the pixels shown inside.
template <typename Draw>
int expect_clipped_as_masked(const char* what, Draw draw) {
  Canvas clipped(kOddView), whole;
  draw(clipped.con);
  draw(whole.con);
  int inside_lit = 0;
  for (int y = 0; y < kScreenHeight_px; ++y)
    for (int x = 0; x < kScreenWidth_px; ++x) {
      const int expected = kOddView.contains(x, y) ? whole.con.display().pixel(x, y) : 0;
      inside_lit += expected != 0;
      if (clipped.con.display().pixel(x, y) != expected) {
        ADD_FAILURE() << what << ": pixel " << Point{x, y};
        return inside_lit;
      }
    }
  return inside_lit;
}

TEST(DrawingClip, LinesKeepExactlyThePixelsInsideTheViewport) {
  struct Case {
    const char* what;
    Point from, to;
    bool shows = true;
  };
  const Case cases[] = {
      {"across the left edge", {10, 100}, {90, 130}},
      {"across the right edge", {560, 300}, {639, 340}},
      {"across the top edge", {200, 0}, {230, 90}},
      {"across the bottom edge", {300, 479}, {280, 400}},
      {"along the top edge", {0, 53}, {639, 53}},
      {"just above the top edge", {0, 52}, {639, 52}, false},
      {"along the right edge", {597, 0}, {597, 479}},
      {"just right of the right edge", {598, 0}, {598, 479}, false},
      {"along the bottom edge, backwards", {639, 421}, {0, 421}},
      {"just left of the left edge", {50, 479}, {50, 0}, false},
      {"diagonal through two corners", {0, 2}, {639, 470}},
      {"from far off the screen", {-100000, -99900}, {400000, 400100}},
      {"above the viewport", {0, 0}, {639, 40}, false},
  };
  for (const Case& c : cases) {
    const int shown = expect_clipped_as_masked(c.what, [&](Console& con) {
      Point current;
      LINEA(con, current, c.from, c.to, 15);
    });
    EXPECT_EQ(shown > 0, c.shows) << c.what;
  }
}

TEST(DrawingClip, ArcsKeepExactlyThePixelsInsideTheViewport) {
  constexpr float kTurn = 6.2831855f;
  struct Case {
    const char* what;
    Point centre;
    int radius;
    float start, stop, ratio;
    bool shows = true;
  };
  const Case cases[] = {
      {"circle around the top left corner", {51, 53}, 30, 0, kTurn, 1},
      {"circle around the bottom right corner", {597, 421}, 31, 0, kTurn, 1},
      {"ellipse across the left edge", {60, 240}, 200, 0, kTurn, 2.5f},
      {"circle centred below the screen", {440, 922}, 600, 0, kTurn, 1},
      {"circle centred left of the screen", {-300, 240}, 420, 0, kTurn, 1},
      {"circle centred right of the screen", {1000, 200}, 500, 0, kTurn, 1},
      {"arc centred above the screen", {300, -500}, 700, 4, 5.5f, 1},
      {"circle around the whole viewport", {320, 240}, 600, 0, kTurn, 1, false},
      {"arc 25", {440, 922}, 600, 1.04719758f, 1.40149939f, 1},
      {"arc 26", {250, 971}, 599, 1.74009323f, 1.40149939f, 1},
  };
  for (const Case& c : cases) {
    const int shown = expect_clipped_as_masked(
        c.what, [&](Console& con) { ARCO(con, c.centre, c.radius, 15, c.start, c.stop, c.ratio); });
    EXPECT_EQ(shown > 0, c.shows) << c.what;
  }
}

TEST(DrawingClip, NothingIsDrawnOnAScreenWithoutGraphics) {
  MemoryMachine machine;
  Console con{machine};  // the text screen
  Point p;
  LINEA(con, p, {0, 0}, {300, 300}, 15);
  ARCO(con, {100, 100}, 50, 15, 0, 6);
  for (auto px : con.display().pixels) ASSERT_EQ(px, 0);
}

TEST(DrawingArc, TheRootCircleBesideTheToothLeavesTheGapUnderIt) {
  Canvas canvas(PixelRect{50, 50, 600, 425});
  ARCO(canvas.con, {250, 971}, 599, 15, 1.74009323f, 1.40149939f);  // arc 26
  const auto lit = lit_pixels(canvas.con.display());
  // Left stretch: from the end at (149.1, 380.6) down to the left edge near (50, 406.4).
  // Right stretch: from the bottom edge, which the curve meets at (496.3, 425) and leaves
  // in the column after, up to the end at (350.9, 380.6).
  PixelSet left, right;
  for (const Point p : lit) (p.x < 250 ? left : right).insert(p);
  EXPECT_TRUE(is_simple_path(left, {50, 406}, {149, 381}));
  EXPECT_TRUE(is_simple_path(right, {351, 381}, {497, 425}));
  for (const Point p : lit) EXPECT_FALSE(p.x > 149 && p.x < 351) << p;
}

TEST(DrawingArc, TheBackRootCircleShowsOnlyFromTheRightEdge) {
  Canvas canvas(PixelRect{50, 50, 600, 425});
  ARCO(canvas.con, {440, 922}, 600, 15, 1.04719758f, 1.40149939f);  // arc 25
  EXPECT_TRUE(is_simple_path(lit_pixels(canvas.con.display()), {600, 344}, {541, 331}));
}

}  // namespace
}  // namespace ruota
