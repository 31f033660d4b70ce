#include "platform/picture_fit.h"

#include <algorithm>
#include <cstdint>

namespace ruota {

namespace {

struct Size {
  int width_px;
  int height_px;
};

// The largest size of the picture's aspect that fits the space, at least one pixel each way.
Size aspect_fit(int picture_w, int picture_h, int space_w, int space_h) {
  const std::int64_t across = std::int64_t{space_w} * picture_h;
  const std::int64_t down = std::int64_t{space_h} * picture_w;
  if (across <= down)  // the width is the limit
    return {space_w, std::max(1, static_cast<int>(across / picture_w))};
  return {std::max(1, static_cast<int>(down / picture_h)), space_h};
}

PictureFit centred(Size size, int space_w, int space_h, int factor, bool smooth) {
  return {(space_w - size.width_px) / 2,
          (space_h - size.height_px) / 2,
          size.width_px,
          size.height_px,
          factor,
          smooth};
}

}  // namespace

PictureFit fit_picture(int picture_width_px, int picture_height_px, int space_width_px,
                       int space_height_px) {
  const int w = std::max(1, picture_width_px), h = std::max(1, picture_height_px);
  const int space_w = std::max(1, space_width_px), space_h = std::max(1, space_height_px);
  const int whole = std::min(space_w / w, space_h / h);
  const Size fit = aspect_fit(w, h, space_w, space_h);
  // A whole factor is kept while it fills at least three quarters of the aspect-kept width.
  if (whole >= 1 && 4 * std::int64_t{whole} * w >= 3 * std::int64_t{fit.width_px})
    return centred({whole * w, whole * h}, space_w, space_h, whole, false);
  return centred(fit, space_w, space_h, whole + 1, true);
}

}  // namespace ruota
