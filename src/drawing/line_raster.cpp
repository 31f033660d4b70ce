/*
 * Walks a segment in whole steps along its longer axis and works out the other coordinate afresh
 * from the end points at each step, in 64-bit integers, so no rounding error builds up.
 */
#include "drawing/line_raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace ruota {

namespace {

std::int64_t floor_div(std::int64_t num, std::int64_t den) {  // den > 0
  const std::int64_t q = num / den;
  // Division truncates toward zero, so a negative remainder means the quotient is one too high: -7
  // / 2 gives -3, remainder -1, hence -4.
  return q - (num % den < 0 ? 1 : 0);
}

// num / den rounded to the nearest whole number, halves upward; den > 0.
std::int64_t round_div(std::int64_t num, std::int64_t den) {
  return floor_div(2 * num + den, 2 * den);
}

}  // namespace

std::vector<Point> line_pixels(Point from, Point to, const PixelRect& clip) {
  const std::int64_t dx = std::int64_t{to.x} - from.x;
  const std::int64_t dy = std::int64_t{to.y} - from.y;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));

  // Only the steps whose coordinate along the longer axis falls inside the clip are walked.
  const std::int64_t major0 = x_major ? from.x : from.y;
  const std::int64_t d_major = x_major ? dx : dy;
  const std::int64_t d_minor = x_major ? dy : dx;
  const std::int64_t lo = x_major ? clip.x1 : clip.y1;
  const std::int64_t hi = x_major ? clip.x2 : clip.y2;
  std::int64_t first = 0, last = steps;
  if (d_major >= 0) {
    first = std::max(first, lo - major0);
    last = std::min(last, hi - major0);
  } else {
    // Walking backwards, step i lands on major0 - i, so hi bounds the first step: from 10 to 0 in
    // a clip of 2 to 6, steps 4 to 8 remain.
    first = std::max(first, major0 - hi);
    last = std::min(last, major0 - lo);
  }

  std::vector<Point> pixels;
  for (std::int64_t i = first; i <= last; ++i) {
    const std::int64_t along = steps == 0 ? 0 : (d_major >= 0 ? i : -i);
    const std::int64_t across = steps == 0 ? 0 : round_div(i * d_minor, steps);
    const Point p =
        x_major ? Point{static_cast<int>(from.x + along), static_cast<int>(from.y + across)}
                : Point{static_cast<int>(from.x + across), static_cast<int>(from.y + along)};
    // The step range bounds only the longer axis; the other coordinate can still fall outside.
    if (clip.contains(p.x, p.y)) pixels.push_back(p);
  }
  return pixels;
}

}  // namespace ruota
