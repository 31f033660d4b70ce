#pragma once
// The program's icon: a spur gear whose radii come from the program's own formulas (outside
// diameter (N + 2) x M - C, root diameter DP - 2.34 x M), in the palette's yellow with a brown
// edge, on a transparent ground. The same shape as pixels at any size and as SVG.
#include <cstdint>
#include <string>
#include <vector>

namespace ruota {

struct RgbaImage {
  int width_px = 0;
  int height_px = 0;
  std::vector<std::uint8_t> rgba;  // row by row, 4 bytes a pixel, not premultiplied
};

// The icon at `size_px` x `size_px` (at least 8). The small sizes have fewer, wider teeth and
// are drawn without anti-aliasing, so they stay sharp.
RgbaImage gear_icon(int size_px);

// The scalable icon, a complete SVG document with a 256 x 256 view box.
std::string gear_icon_svg();

}  // namespace ruota
