#include "window_image.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <bit>
#include <stdexcept>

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

int pixels_not_of(const RgbImage& shown, const SDL_Rect& area, Rgb colour) {
  int n = 0;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x)
      n += !same(shown.pixels[std::size_t(y) * shown.width_px + x], colour);
  return n;
}

}  // namespace ruota::window_testing
