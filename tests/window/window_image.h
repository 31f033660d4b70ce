#pragma once
// What a window shows, read back from the X server, and how it compares with a picture.
#include <SDL.h>

#include <string>

#include "platform/render.h"

namespace ruota::window_testing {

// The pixels of the window's inside as the X server holds them.
RgbImage window_image(SDL_Window* window);

// The largest 4:3 rectangle centred in a window of this size: where the picture must be.
SDL_Rect picture_area(int window_width_px, int window_height_px);

// Compares `shown`, inside `area`, with `picture` stretched over it. Only window pixels whose
// centre falls well inside one picture pixel are compared, so the rounding of the scaler
// does not matter. Returns "" when they agree, else how many differ and the first that does.
std::string compare_with_picture(const RgbImage& shown, const SDL_Rect& area,
                                 const RgbImage& picture);

// How many window pixels inside `area` are not of `colour`.
int pixels_not_of(const RgbImage& shown, const SDL_Rect& area, Rgb colour);

}  // namespace ruota::window_testing
