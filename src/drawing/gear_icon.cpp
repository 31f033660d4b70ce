#include "drawing/gear_icon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

#include "gear/formulas.h"
#include "platform/palette.h"

namespace ruota {
namespace {

// pi itself, for the icon's geometry; the formulas use the program's 3.141592653589.
constexpr double kTruePi = std::numbers::pi;
constexpr Rgb kBody = kPalette[14];  // yellow
constexpr Rgb kEdge = kPalette[6];   // brown
// At and below this size every pixel is one colour: no blur where a pixel counts.
constexpr int kLargestHintedSize = 32;

// One gear, in pixels of an icon `size` wide, the centre at (size / 2, size / 2).
struct GearShape {
  int teeth;
  double tip_radius, root_radius, hole_radius;
  double tip_half_angle, root_half_angle;  // half the angle a tooth spans at its tip and root
  double edge_width;
  double centre;
};

GearShape gear_shape(double size, bool hinted) {
  // A wheel of module 1 as the calculation screens complete it: DE and DP from N and M.
  RUOTA wheel;
  wheel.N = size <= 24 ? 8.0f : (size <= 48 ? 10.0f : 12.0f);
  wheel.M = 1.0f;
  formula::C_from_M(wheel);
  formula::P_from_M(wheel);
  formula::DP_from_N_M(wheel);
  formula::DE_from_N_M_C(wheel);
  // The root diameter as the results table derives it (results/derived.cpp).
  const double root_diameter = wheel.DP - 2.34 * wheel.M;

  // The edge lies outside the metal, so it never thins a tooth.
  const double edge_width = hinted ? 1.0 : std::max(1.0, size / 28.0);
  const double margin = hinted ? edge_width : edge_width + size / 32.0;
  const double scale = (size / 2.0 - margin) / (wheel.DE / 2.0);
  // A tooth is as thick as its gap on the pitch circle; the flanks lean in towards the tip.
  // Small icons get blunter teeth, which survive the few pixels they have.
  const double pitch_half_angle = kTruePi / (2.0 * wheel.N);
  GearShape shape{};
  shape.teeth = static_cast<int>(wheel.N);
  shape.tip_radius = wheel.DE / 2.0 * scale;
  shape.root_radius = root_diameter / 2.0 * scale;
  shape.hole_radius = shape.root_radius * (hinted ? 0.5 : 0.42);
  shape.tip_half_angle = pitch_half_angle * (hinted ? 1.1 : 1.0);
  shape.root_half_angle = pitch_half_angle * (hinted ? 1.35 : 1.4);
  shape.edge_width = edge_width;
  shape.centre = size / 2.0;
  return shape;
}

double distance(double x0, double y0, double x1, double y1) {
  return std::hypot(x1 - x0, y1 - y0);
}

double distance_to_segment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return distance(px, py, ax + t * dx, ay + t * dy);
}

// Signed distance from (x, y) to the gear's outline, negative inside the metal. The gear is
// the same in every half tooth, so the point is folded into one: the tooth's centre line along
// the x axis, the point on its upper side, where the outline is a tip arc, a flank and a root
// arc.
double signed_distance(const GearShape& g, double x, double y) {
  const double dx = x - g.centre, dy = g.centre - y;
  const double r = std::hypot(dx, dy);
  const double pitch = 2.0 * kTruePi / g.teeth;
  // A tooth points straight up.
  double a = std::remainder(std::atan2(dy, dx) - kTruePi / 2.0, pitch);
  a = std::abs(a);
  const double qx = r * std::cos(a), qy = r * std::sin(a);
  const double tx = g.tip_radius * std::cos(g.tip_half_angle);
  const double ty = g.tip_radius * std::sin(g.tip_half_angle);
  const double rx = g.root_radius * std::cos(g.root_half_angle);
  const double ry = g.root_radius * std::sin(g.root_half_angle);

  const double to_tip =
      a <= g.tip_half_angle ? std::abs(r - g.tip_radius) : distance(qx, qy, tx, ty);
  const double to_root =
      a >= g.root_half_angle ? std::abs(r - g.root_radius) : distance(qx, qy, rx, ry);
  const double to_flank = distance_to_segment(qx, qy, rx, ry, tx, ty);
  const double d = std::min({to_tip, to_root, to_flank});

  bool inside;
  if (a <= g.tip_half_angle) {
    inside = r < g.tip_radius;
  } else if (a >= g.root_half_angle) {
    inside = r < g.root_radius;
  } else {
    // The centre's side of the flank.
    inside = (tx - rx) * (qy - ry) - (ty - ry) * (qx - rx) < 0;
  }
  const double gear = inside ? -d : d;
  return std::max(gear, g.hole_radius - r);
}

struct Sample {
  double r = 0, g = 0, b = 0, a = 0;  // premultiplied
  void add(Rgb c) {
    r += c.r;
    g += c.g;
    b += c.b;
    a += 1.0;
  }
};

std::uint8_t channel(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

void put(RgbaImage& image, int px, int py, Rgb colour, double alpha) {
  std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(py) * image.width_px + px) * 4];
  out[0] = colour.r;
  out[1] = colour.g;
  out[2] = colour.b;
  out[3] = channel(255.0 * alpha);
}

// Each pixel wholly one colour, taken at its centre; the edge is a ring of pixels just outside
// the metal, so that teeth two pixels wide stay yellow.
RgbaImage hinted_gear(int size_px) {
  const GearShape shape = gear_shape(size_px, true);
  auto metal = [&](int px, int py) {
    return px >= 0 && py >= 0 && px < size_px && py < size_px &&
           signed_distance(shape, px + 0.5, py + 0.5) < 0;
  };
  RgbaImage image;
  image.width_px = image.height_px = size_px;
  image.rgba.resize(static_cast<std::size_t>(size_px) * size_px * 4);
  for (int py = 0; py < size_px; ++py) {
    for (int px = 0; px < size_px; ++px) {
      if (metal(px, py)) {
        put(image, px, py, kBody, 1.0);
        continue;
      }
      if (metal(px - 1, py) || metal(px + 1, py) || metal(px, py - 1) || metal(px, py + 1))
        put(image, px, py, kEdge, 1.0);
    }
  }
  return image;
}

}  // namespace

RgbaImage gear_icon(int size_px) {
  if (size_px < 8) throw std::invalid_argument("gear_icon: size below 8 pixels");
  if (size_px <= kLargestHintedSize) return hinted_gear(size_px);
  const GearShape shape = gear_shape(size_px, false);
  const int grid = size_px >= 128 ? 4 : 8;

  RgbaImage image;
  image.width_px = image.height_px = size_px;
  image.rgba.resize(static_cast<std::size_t>(size_px) * size_px * 4);
  for (int py = 0; py < size_px; ++py) {
    for (int px = 0; px < size_px; ++px) {
      Sample sum;
      for (int sy = 0; sy < grid; ++sy) {
        for (int sx = 0; sx < grid; ++sx) {
          const double d = signed_distance(shape, px + (sx + 0.5) / grid, py + (sy + 0.5) / grid);
          if (d < shape.edge_width) sum.add(d < 0 ? kBody : kEdge);
        }
      }
      if (sum.a > 0) {
        const Rgb mean{channel(sum.r / sum.a), channel(sum.g / sum.a), channel(sum.b / sum.a)};
        put(image, px, py, mean, sum.a / (grid * grid));
      }
    }
  }
  return image;
}

std::string gear_icon_svg() {
  constexpr double kSize = 256;
  const GearShape g = gear_shape(kSize, false);
  char buffer[160];
  std::string path;
  auto point = [&](const char* command, double radius, double angle) {
    std::snprintf(buffer, sizeof buffer, "%s%.2f %.2f", command,
                  g.centre + radius * std::cos(angle), g.centre - radius * std::sin(angle));
    path += buffer;
  };
  auto arc_to = [&](double radius, double angle) {
    std::snprintf(buffer, sizeof buffer, " A%.2f %.2f 0 0 0 ", radius, radius);
    path += buffer;
    point("", radius, angle);
  };
  const double pitch = 2.0 * kTruePi / g.teeth;
  for (int i = 0; i < g.teeth; ++i) {
    const double c = kTruePi / 2.0 + i * pitch;
    if (i == 0) point("M", g.root_radius, c - g.root_half_angle);
    point(" L", g.tip_radius, c - g.tip_half_angle);
    arc_to(g.tip_radius, c + g.tip_half_angle);
    point(" L", g.root_radius, c + g.root_half_angle);
    arc_to(g.root_radius, c + pitch - g.root_half_angle);
  }
  path += " Z";
  point(" M", g.hole_radius, 0);
  arc_to(g.hole_radius, kTruePi);
  arc_to(g.hole_radius, 2 * kTruePi);
  path += " Z";

  auto hex = [&](Rgb c) {
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", c.r, c.g, c.b);
    return std::string(buffer);
  };
  std::snprintf(buffer, sizeof buffer, "%.2f", 2 * g.edge_width);
  const std::string stroke_width = buffer;
  // The edge is the outer half of a stroke twice as wide, under the metal.
  const std::string shape = "d=\"" + path + "\" fill-rule=\"evenodd\"";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
         "viewBox=\"0 0 256 256\">\n"
         "  <title>ruota</title>\n"
         "  <path " +
         shape + " fill=\"none\" stroke=\"" + hex(kEdge) + "\" stroke-width=\"" + stroke_width +
         "\" stroke-linejoin=\"round\"/>\n"
         "  <path " +
         shape + " fill=\"" + hex(kBody) +
         "\"/>\n"
         "</svg>\n";
}

}  // namespace ruota
