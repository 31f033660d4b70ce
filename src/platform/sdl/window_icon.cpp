#include "platform/sdl/window_icon.h"

#include <cstdint>

namespace ruota {

// Drawn at build time (make_icons --embed) from drawing/gear_icon.h: the same pixels as the
// installed icon of that size.
extern const int kWindowIconSize_px;
extern const std::uint8_t kWindowIconRgba[];

void set_window_icon(SDL_Window* window) {
  // SDL only reads the pixels, and copies them before the surface goes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(kWindowIconRgba), kWindowIconSize_px, kWindowIconSize_px, 32,
      kWindowIconSize_px * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace ruota
