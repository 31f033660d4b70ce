#include "drawing/tooth_picture.h"

#include <cmath>

#include "drawing/primitives.h"
#include "gear/exact.h"

namespace ruota {

namespace {

enum class Shape { arc, line, line_on };

// An offset from the reference point (X, Y), added in single precision.
struct Offset {
  float dx = 0, dy = 0;
};

// An arc angle of RUOTA, with a constant added in extended precision.
struct Angle {
  float RUOTA::*name = &RUOTA::ANG;
  float plus = 0;
};

struct Primitive {
  Shape shape = Shape::line;
  int colour = 15;
  Offset from;  // arc: the centre; line: the start
  Offset to;    // lines: the end
  int radius = 0;
  Angle start, stop;
  float aspect = 1;
};

constexpr Primitive arc(int colour, Offset centre, int radius, Angle start, Angle stop,
                        float aspect = 1) {
  return {Shape::arc, colour, centre, {}, radius, start, stop, aspect};
}
constexpr Primitive line(int colour, Offset from, Offset to) {
  return {Shape::line, colour, from, to, 0, {}, {}, 1};
}
constexpr Primitive line_on(int colour, Offset to) {
  return {Shape::line_on, colour, {}, to, 0, {}, {}, 1};
}

constexpr Angle ANG{&RUOTA::ANG}, ANG1{&RUOTA::ANG1}, ANG2{&RUOTA::ANG2}, ANG3{&RUOTA::ANG3},
    ANG4{&RUOTA::ANG4}, ANG5{&RUOTA::ANG5}, ANG6{&RUOTA::ANG6}, ANG7{&RUOTA::ANG7},
    ANG8{&RUOTA::ANG8};
constexpr float kArc28Inset = 0.09f;  // radians: the outside circle ends at the top land

// clang-format off
constexpr Primitive kPicture[] = {
    arc(15, {0, 0}, 250, ANG, ANG1, 2.5f),           //  1 lower right flank, front face
    line(12, {-140, -265}, {-10, -265}),             //  2 leader of the outside circle
    line_on(12, {10, -240}),                         //  3   down to the top land
    arc(15, {0, 0}, 250, ANG3, ANG2, 2.5f),          //  4 lower left flank, front face
    line(15, {-40, -240}, {40, -240}),               //  5 top land, front edge
    line_on(15, {88, -120}),                         //  6 upper right flank, front face
    line(15, {-40, -240}, {-88, -120}),              //  7 upper left flank, front face
    line(12, {-88, -57}, {88, -57}),                 //  8 tooth thickness: dimension line
    line(12, {88, -120}, {88, -35}),                 //  9   right extension line
    line(12, {-88, -120}, {-88, -35}),               // 10   left extension line
    line(15, {230, -290}, {40, -240}),               // 11 top land, right edge, receding
    line(15, {-40, -240}, {150, -290}),              // 12 top land, left edge, receding
    line(15, {150, -290}, {230, -290}),              // 13 top land, back edge
    line_on(15, {278, -172}),                        // 14 upper right flank, back face
    line(12, {88, -120}, {278, -172}),               // 15 face-width line
    arc(15, {191, -50}, 250, ANG, ANG1, 2.5f),       // 16 lower right flank, back face
    line(15, {100, 0}, {290, -49}),                  // 17 root edge along the face width
    line(12, {290, -49}, {330, -49}),                // 18 tooth height: lower extension line
    line(12, {320, -49}, {320, -290}),               // 19   dimension line
    line(12, {240, -290}, {330, -290}),              // 20   upper extension line
    line(12, {320, -240}, {260, -202}),              // 21 leader of the tooth height
    line_on(12, {100, -202}),                        // 22   the part that carries its value
    line(12, {100, -123}, {110, -81}),               // 23 leader of the face width
    line_on(12, {280, -81}),                         // 24   the part that carries its values
    arc(15, {190, 542}, 600, ANG8, ANG7),            // 25 root circle, back face
    arc(15, {0, 591}, 599, ANG6, ANG7),              // 26 root circle beside the tooth
    arc(12, {0, 473}, 600, ANG5, ANG4),              // 27 pitch circle
    arc(12, {0, 473}, 714, {&RUOTA::ANG5, kArc28Inset},
        {&RUOTA::ANG4, -kArc28Inset}),               // 28 outside circle over the top land
    arc(12, {0, 591}, 599, ANG7, ANG6),          // 29 root circle under the tooth
};
// clang-format on

Point at(const RUOTA& r, Offset o) {
  return {static_cast<int>(std::lround(r.X + o.dx)), static_cast<int>(std::lround(r.Y + o.dy))};
}

float angle(const RUOTA& r, Angle a) {
  float value = 0;
  store(value, ext(r.*a.name) + ext(a.plus));
  return value;
}

}  // namespace

void set_picture_references(RUOTA& r) {
  r.X = 250;
  r.Y = 380;
  r.ANG = 0;             // 0 degrees
  r.ANG1 = 0.50614548f;  // 29
  r.ANG2 = 3.14159274f;  // 180
  r.ANG3 = 2.63544726f;  // 151
  r.ANG4 = 1.71565866f;  // 98.3
  r.ANG5 = 1.42593396f;  // 81.7
  r.ANG6 = 1.74009323f;  // 99.7
  r.ANG7 = 1.40149939f;  // 80.3
  r.ANG8 = 1.04719758f;  // 60
}

void draw_tooth_picture(Console& con, const RUOTA& r) {
  Point current;
  for (const Primitive& p : kPicture) {
    switch (p.shape) {
      case Shape::arc:
        ARCO(con, at(r, p.from), p.radius, p.colour, angle(r, p.start), angle(r, p.stop), p.aspect);
        break;
      case Shape::line:
        LINEA(con, current, at(r, p.from), at(r, p.to), p.colour);
        break;
      case Shape::line_on:
        LINEA(con, current, at(r, p.to), p.colour);
        break;
    }
  }
}

}  // namespace ruota
