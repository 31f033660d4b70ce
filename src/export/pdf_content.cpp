#include "export/pdf_content.h"

#include "export/pdf_text.h"

namespace ruota {

namespace {

// round(n / d) for d > 0, halves away from zero.
std::int64_t divided(std::int64_t n, std::int64_t d) {
  return n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
}

// `value` / 10^places as a decimal, trailing zeros dropped.
void append_fixed(std::string& out, std::int64_t value, int places) {
  std::int64_t scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  if (value < 0) out += '-';
  const std::uint64_t u =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  out += std::to_string(u / static_cast<std::uint64_t>(scale));
  std::uint64_t decimals = u % static_cast<std::uint64_t>(scale);
  if (decimals == 0) return;
  while (decimals % 10 == 0) {
    decimals /= 10;
    --places;
  }
  std::string digits = std::to_string(decimals);
  out += '.';
  out.append(static_cast<std::size_t>(places) - digits.size(), '0');
  out += digits;
}

}  // namespace

void append_points(std::string& out, std::int64_t units) {
  // 1 unit = 10^-5 mm = 72 / 2 540 000 pt: in 10^-4 pt, 36 / 127 of a unit.
  append_fixed(out, divided(units * 36, 127), 4);
}

std::int64_t text_length(std::int64_t thousandths, int size_pt) {
  // thousandths * size / 1000 pt, at 2 540 000 / 72 units a point.
  return divided(thousandths * size_pt * 635, 18);
}

void PdfContent::point(GridPoint p) {
  append_points(out_, p.x);
  out_ += ' ';
  append_points(out_, p.y);
}

void PdfContent::translate(GridPoint by) {
  out_ += "1 0 0 1 ";
  point(by);
  out_ += " cm\n";
}

void PdfContent::scale_and_translate(std::int64_t millionths, GridPoint by) {
  std::string s;
  append_fixed(s, millionths, 6);
  out_ += s + " 0 0 " + s + ' ';
  point(by);
  out_ += " cm\n";
}

void PdfContent::line_width_points(std::string_view points) {
  out_ += points;
  out_ += " w\n";
}

void PdfContent::gray_fill(std::string_view level) {
  out_ += level;
  out_ += " g\n";
}

void PdfContent::gray_stroke(std::string_view level) {
  out_ += level;
  out_ += " G\n";
}

void PdfContent::dash(std::string_view pattern) {
  out_ += pattern;
  out_ += " d\n";
}

void PdfContent::move_to(GridPoint p) {
  point(p);
  out_ += " m\n";
}

void PdfContent::line_to(GridPoint p) {
  point(p);
  out_ += " l\n";
}

void PdfContent::curve_to(GridPoint c1, GridPoint c2, GridPoint p) {
  point(c1);
  out_ += ' ';
  point(c2);
  out_ += ' ';
  point(p);
  out_ += " c\n";
}

void PdfContent::rectangle(GridPoint low, GridPoint high) {
  point(low);
  out_ += ' ';
  point({high.x - low.x, high.y - low.y});
  out_ += " re\n";
}

void PdfContent::clip_to_rectangle(GridPoint low, GridPoint high) {
  rectangle(low, high);
  out_ += "W n\n";
}

void PdfContent::draw_form(std::string_view name) {
  out_ += name;
  out_ += " Do\n";
}

void PdfContent::text(std::string_view font, int size_pt, GridPoint at, std::string_view winansi) {
  out_ += "BT /";
  out_ += font;
  out_ += ' ' + std::to_string(size_pt) + " Tf ";
  point(at);
  out_ += " Td ";
  append_pdf_string(out_, winansi);
  out_ += " Tj ET\n";
}

}  // namespace ruota
