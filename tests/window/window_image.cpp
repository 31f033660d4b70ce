#include "window_image.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <bit>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/display.h"

namespace ruota::window_testing {

namespace {

// The test binary does not link Xlib; SDL has loaded it already.
template <typename F>
F* xlib(const char* name) {
  static void* library = dlopen("libX11.so.6", RTLD_NOW);
  if (!library) throw std::runtime_error("libX11.so.6 not found");
  auto* f = reinterpret_cast<F*>(dlsym(library, name));
  if (!f) throw std::runtime_error(std::string("no ") + name + " in libX11");
  return f;
}

std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
  const unsigned long top = mask >> std::countr_zero(mask);
  return static_cast<std::uint8_t>(value * 255 / top);
}

bool same(Rgb a, Rgb b) {
  return a.r == b.r && a.g == b.g && a.b == b.b;
}

std::string describe(Rgb c) {
  std::ostringstream out;
  out << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
  return out.str();
}

// Where the centre of window pixel `i` falls in the picture, if well inside one of its pixels.
std::optional<int> source_pixel(int i, int area_size, int picture_size) {
  const double u = (i + 0.5) * picture_size / area_size;
  const double frac = u - std::floor(u);
  if (frac < 0.2 || frac > 0.8) return std::nullopt;
  return static_cast<int>(u);
}

}  // namespace

RgbImage window_image(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    throw std::runtime_error("not an X11 window");
  ::Display* x = info.info.x11.display;
  int w = 0, h = 0;
  SDL_GetWindowSizeInPixels(window, &w, &h);
  xlib<int(::Display*, Bool)>("XSync")(x, False);
  XImage* shot =
      xlib<XImage*(::Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int)>(
          "XGetImage")(x, info.info.x11.window, 0, 0, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
  if (!shot) throw std::runtime_error("XGetImage failed");
  RgbImage image{w, h, std::vector<Rgb>(std::size_t(w) * h)};
  for (int y = 0; y < h; ++y)
    for (int x0 = 0; x0 < w; ++x0) {
      const unsigned long p = shot->f.get_pixel(shot, x0, y);
      image.pixels[std::size_t(y) * w + x0] = {
          channel(p, shot->red_mask), channel(p, shot->green_mask), channel(p, shot->blue_mask)};
    }
  shot->f.destroy_image(shot);
  return image;
}

SDL_Rect picture_area(int window_width_px, int window_height_px) {
  SDL_Rect area{0, 0, window_width_px, window_height_px};
  if (window_width_px * kScreenHeight_px > window_height_px * kScreenWidth_px)
    area.w = window_height_px * kScreenWidth_px / kScreenHeight_px;
  else
    area.h = window_width_px * kScreenHeight_px / kScreenWidth_px;
  area.x = (window_width_px - area.w) / 2;
  area.y = (window_height_px - area.h) / 2;
  return area;
}

std::string compare_with_picture(const RgbImage& shown, const SDL_Rect& area,
                                 const RgbImage& picture) {
  int differing = 0, compared = 0;
  std::string first;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const auto v = source_pixel(y - area.y, area.h, picture.height_px);
    if (!v) continue;
    for (int x = area.x; x < area.x + area.w; ++x) {
      const auto u = source_pixel(x - area.x, area.w, picture.width_px);
      if (!u) continue;
      ++compared;
      const Rgb want = picture.pixels[std::size_t(*v) * picture.width_px + *u];
      const Rgb got = shown.pixels[std::size_t(y) * shown.width_px + x];
      if (same(want, got)) continue;
      if (differing++ == 0) {
        std::ostringstream out;
        out << "window (" << x << "," << y << ") shows " << describe(got) << ", picture (" << *u
            << "," << *v << ") is " << describe(want);
        first = out.str();
      }
    }
  }
  if (compared == 0) return "no pixel compared";
  if (differing == 0) return "";
  return std::to_string(differing) + " of " + std::to_string(compared) + " differ; first: " + first;
}

int pixels_not_of(const RgbImage& shown, const SDL_Rect& area, Rgb colour) {
  int n = 0;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x)
      n += !same(shown.pixels[std::size_t(y) * shown.width_px + x], colour);
  return n;
}

}  // namespace ruota::window_testing
