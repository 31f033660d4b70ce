#include "picture_compare.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/typing_cursor.h"

namespace ruota::window_testing {

namespace {

bool same(Rgb a, Rgb b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

std::string describe(Rgb c) {
  std::ostringstream out;
  out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
  return out.str();
}

// The picture pixel under window pixel `i` of the picture's area: at a whole factor always;
// scaled smoothly only when the pixel's centre is well inside it, away from the blend.
std::optional<int> source_pixel(int i, int area_size, int picture_size, bool smooth) {
  const double u = (i + 0.5) * picture_size / area_size;
  if (!smooth) return static_cast<int>(u);
  const double frac = u - std::floor(u);
  if (frac < 0.3 || frac > 0.7) return std::nullopt;
  return static_cast<int>(u);
}

// The typing cursor is an underline in the window only (the last picture row of a graphics
// cell, the last two of a text-screen cell), blinking. A screenshot may catch it whatever the
// timing, so its pixels, and only those, may differ from the picture.
struct CursorCell {
  int cell_height_px;
  int line_height_px;                       // typing_cursor_height_px
  std::optional<std::pair<int, int>> seen;  // the one cell it stands in
  bool explains_all = true;

  void note(int u, int v, Rgb got) {
    const std::pair<int, int> cell{u / kCell_px, v / cell_height_px};
    const bool underline = v % cell_height_px >= cell_height_px - line_height_px;
    if (!same(got, kTypingCursorColour) || !underline || (seen && *seen != cell))
      explains_all = false;
    seen = cell;
  }
};

}  // namespace

PictureFit fit_in_window(const RgbImage& picture, int window_width_px, int window_height_px) {
  return fit_picture(picture.width_px, picture.height_px, window_width_px, window_height_px);
}

std::string compare_with_picture(const RgbImage& shown, const RgbImage& picture) {
  const PictureFit fit = fit_in_window(picture, shown.width_px, shown.height_px);
  int differing = 0, compared = 0, lit_around = 0;
  std::string first;
  const bool text_screen = picture.height_px == kTextRows * kTextCellHeight_px;
  const ScreenMode mode = text_screen ? ScreenMode::text : ScreenMode::graphics;
  CursorCell cursor{
      text_screen ? kTextCellHeight_px : kCell_px, typing_cursor_height_px(mode), {}, true};
  for (int y = 0; y < shown.height_px; ++y) {
    const bool rows_in = y >= fit.y_px && y < fit.y_px + fit.height_px;
    std::optional<int> row;
    if (rows_in) row = source_pixel(y - fit.y_px, fit.height_px, picture.height_px, fit.smooth);
    const int v = row.value_or(-1);
    for (int x = 0; x < shown.width_px; ++x) {
      const Rgb got = shown.pixels[std::size_t(y) * shown.width_px + x];
      const bool in = rows_in && x >= fit.x_px && x < fit.x_px + fit.width_px;
      if (!in) {
        lit_around += !same(got, kPalette[0]);
        continue;
      }
      const auto u = source_pixel(x - fit.x_px, fit.width_px, picture.width_px, fit.smooth);
      if (!u || v < 0) continue;
      ++compared;
      const Rgb want = picture.pixels[std::size_t(v) * picture.width_px + *u];
      if (same(want, got)) continue;
      cursor.note(*u, v, got);
      if (differing++ == 0) {
        std::ostringstream out;
        out << "window (" << x << "," << y << ") shows " << describe(got) << ", picture (" << *u
            << "," << v << ") is " << describe(want);
        first = out.str();
      }
    }
  }
  if (differing != 0 && cursor.explains_all) differing = 0;
  std::string verdict;
  if (compared == 0) verdict = "no pixel compared";
  if (differing != 0)
    verdict = std::to_string(differing) + " of " + std::to_string(compared) +
              " picture pixels differ; first: " + first;
  if (lit_around != 0)
    verdict += (verdict.empty() ? "" : "; ") + std::to_string(lit_around) +
               " pixels around the picture are not black";
  return verdict;
}

}  // namespace ruota::window_testing
