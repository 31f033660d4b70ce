#pragma once
// What a window shows, read back from the X server.
#include <SDL.h>

#include <string>

#include "platform/render.h"

namespace ruota::window_testing {

// The pixels of the window's inside as the X server holds them.
RgbImage window_image(SDL_Window* window);

// How many window pixels inside `area` are not of `colour`.
int pixels_not_of(const RgbImage& shown, const SDL_Rect& area, Rgb colour);

}  // namespace ruota::window_testing
