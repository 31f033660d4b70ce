#pragma once
// A PDF content stream, written from lengths on the drawing's 10 nm grid (export/grid.h): each
// becomes points (1 mm = 72/25.4 pt exactly) with four decimals by integer arithmetic alone, so
// every machine writes the same bytes and no locale can change them.
#include <cstdint>
#include <string>
#include <string_view>

#include "export/grid.h"

namespace ruota {

// Grid units as points, rounded to 0.0001 pt (35 nm), halves away from zero; trailing zeros
// dropped ("595.2756", "612", "-0.0283").
void append_points(std::string& out, std::int64_t units);

// The length of `thousandths` of a font size of `size_pt` points, in grid units (rounded).
std::int64_t text_length(std::int64_t thousandths, int size_pt);

// The operators a sheet needs, each ending its line.
class PdfContent {
 public:
  const std::string& bytes() const { return out_; }
  std::string take() { return std::move(out_); }
  void reserve(std::size_t bytes) { out_.reserve(bytes); }

  void save() { out_ += "q\n"; }
  void restore() { out_ += "Q\n"; }
  // Moves what follows by `by` (grid units).
  void translate(GridPoint by);
  // Scales what follows by millionths, then moves it by `by`.
  void scale_and_translate(std::int64_t millionths, GridPoint by);
  void line_width_points(std::string_view points);  // "0.25"
  void gray_fill(std::string_view level);           // "0.85"
  void gray_stroke(std::string_view level);
  void dash(std::string_view pattern);  // "[2 2] 0"; "[] 0" for none
  void move_to(GridPoint p);
  void line_to(GridPoint p);
  void curve_to(GridPoint c1, GridPoint c2, GridPoint p);
  void close() { out_ += "h\n"; }
  void rectangle(GridPoint low, GridPoint high);
  void stroke() { out_ += "S\n"; }
  void fill() { out_ += "f\n"; }
  void fill_even_odd_and_stroke() { out_ += "B*\n"; }
  void clip_to_rectangle(GridPoint low, GridPoint high);  // until the next restore
  void draw_form(std::string_view name);                  // "/D"
  // WinAnsi text with its baseline starting at `at`, in the font resource `font` ("F1").
  void text(std::string_view font, int size_pt, GridPoint at, std::string_view winansi);

 private:
  void point(GridPoint p);
  std::string out_;
};

}  // namespace ruota
