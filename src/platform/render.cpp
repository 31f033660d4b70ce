/*
 * Turns the display into RGB pixels through the palette, with one path per screen mode. A graphics
 * screen maps its pixels one to one, while a text screen draws each cell's glyph from the font. A
 * graphics display whose text is not yet painted is copied, painted and sent through the same
 * function again.
 */
#include "platform/render.h"

#include <memory>

#include "platform/font.h"

namespace ruota {

void render_rgb_into(const Display& display, bool blink_visible, RgbImage& image) {
  if (display.mode == ScreenMode::graphics && !display.paint_text) {
    // Characters kept as ink alone: their pixels first, on a copy.
    auto painted = std::make_unique<Display>(display);
    // Must be set before the recursive call, which would otherwise enter this branch again without
    // end.
    painted->paint_text = true;
    for (int row = 1; row <= kGraphicsRows; ++row)
      for (int column = 1; column <= kColumns; ++column) painted->paint_glyph(row, column);
    render_rgb_into(*painted, blink_visible, image);
    return;
  }
  if (display.mode == ScreenMode::graphics) {
    image.width_px = kScreenWidth_px;
    image.height_px = kScreenHeight_px;
    image.pixels.resize(display.pixels.size());
    for (std::size_t i = 0; i < display.pixels.size(); ++i)
      image.pixels[i] = kPalette[display.pixels[i] & 0x0F];
    return;
  }
  const Font& font = Font::cells_8x16();
  image.width_px = kColumns * kCell_px;
  image.height_px = kTextRows * kTextCellHeight_px;
  image.pixels.resize(std::size_t(image.width_px) * image.height_px);
  for (int row = 1; row <= kTextRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const TextCell& cell = display.cell(row, column);
      // A hidden cell still paints its background; only the strokes of its glyph disappear.
      const bool hidden = (cell.fg & kBlinkBit) && !blink_visible;
      const Rgb fg = kPalette[cell.fg & 0x0F];
      const Rgb bg = kPalette[cell.bg & 0x07];
      const auto glyph = font.glyph(cell.ch);
      for (int y = 0; y < kTextCellHeight_px; ++y) {
        Rgb* out = &image.pixels[std::size_t((row - 1) * kTextCellHeight_px + y) * image.width_px +
                                 (column - 1) * kCell_px];
        for (int x = 0; x < kCell_px; ++x) out[x] = (!hidden && (glyph[y] & (0x80 >> x))) ? fg : bg;
      }
    }
  }
}

RgbImage render_rgb(const Display& display, bool blink_visible) {
  RgbImage image;
  render_rgb_into(display, blink_visible, image);
  return image;
}

}  // namespace ruota
