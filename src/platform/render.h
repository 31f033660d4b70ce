#pragma once
// The display as RGB pixels: the graphics screen at 640 x 480, the text screen in its 8 x 16
// glyphs at 640 x 400.
#include <vector>

#include "platform/display.h"
#include "platform/palette.h"

namespace ruota {

struct RgbImage {
  int width_px = 0;
  int height_px = 0;
  std::vector<Rgb> pixels;  // row by row
};

// `blink_visible`: whether blinking text is in its visible phase.
RgbImage render_rgb(const Display& display, bool blink_visible = true);
void render_rgb_into(const Display& display, bool blink_visible, RgbImage& image);

}  // namespace ruota
