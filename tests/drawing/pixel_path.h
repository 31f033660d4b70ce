#pragma once
// Reading lines and arcs back from the framebuffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "console/console.h"
#include "platform/display.h"
#include "platform/geometry.h"
#include "platform/memory/memory_machine.h"

namespace ruota {

inline std::ostream& operator<<(std::ostream& os, Point p) {
  return os << "(" << p.x << ", " << p.y << ")";
}

namespace testing {

struct RowOrder {
  bool operator()(Point a, Point b) const { return std::pair(a.y, a.x) < std::pair(b.y, b.x); }
};
using PixelSet = std::set<Point, RowOrder>;

// Every pixel of `colour` (any colour but black when -1).
inline PixelSet lit_pixels(const Display& d, int colour = -1) {
  PixelSet lit;
  for (int y = 0; y < kScreenHeight_px; ++y)
    for (int x = 0; x < kScreenWidth_px; ++x)
      if (colour < 0 ? d.pixel(x, y) != 0 : d.pixel(x, y) == colour) lit.insert({x, y});
  return lit;
}

inline int lit_neighbours(const PixelSet& lit, Point p) {
  int n = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if ((dx || dy) && lit.count({p.x + dx, p.y + dy})) ++n;
  return n;
}

// The pixels form one 8-connected path from `a` to `b` that never turns a doubled corner:
// every pixel touches exactly two others except the two ends, which touch one. A gap splits
// the path; a doubled corner gives some pixel a third neighbour, or an end a second.
inline ::testing::AssertionResult is_simple_path(const PixelSet& lit, Point a, Point b) {
  std::ostringstream why;
  if (!lit.count(a)) why << " end " << a << " is not lit;";
  if (!lit.count(b)) why << " end " << b << " is not lit;";
  for (const Point p : lit) {
    const int expected = (p == a || p == b) ? 1 : 2;
    if (lit_neighbours(lit, p) != expected)
      why << " " << p << " touches " << lit_neighbours(lit, p) << ";";
  }
  // Connected: walk from a.
  PixelSet seen{a};
  std::vector<Point> todo{a};
  while (!todo.empty()) {
    const Point p = todo.back();
    todo.pop_back();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const Point q{p.x + dx, p.y + dy};
        if (lit.count(q) && seen.insert(q).second) todo.push_back(q);
      }
  }
  if (lit.count(a) && seen.size() != lit.size())
    why << " " << lit.size() - seen.size() << " pixels not reached from " << a << ";";
  if (why.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << why.str();
}

// A graphics screen on the in-memory machine, for drawing primitives one at a time.
struct Canvas {
  explicit Canvas(std::optional<PixelRect> view = std::nullopt) {
    con.SCHERMO_GRAFICO();
    if (view) con.VISTA_GRAFICA(view->x1, view->y1, view->x2, view->y2, 0);  // no frame shows
  }
  MemoryMachine machine;
  Console con{machine};
};

}  // namespace testing
}  // namespace ruota
