#pragma once
// Whether a window shows a picture as ruota's window must: laid in as fit_picture says, black
// around it.
#include <string>

#include "platform/picture_fit.h"
#include "platform/render.h"

namespace ruota::window_testing {

// Where the picture must be in a window of this size.
PictureFit fit_in_window(const RgbImage& picture, int window_width_px, int window_height_px);

// Compares the window's pixels with the picture. At a whole factor every window pixel must be
// the picture pixel under it; scaled smoothly, the pixels whose centre lies well inside one
// picture pixel must be that pixel's colour. Around the picture the window must be black.
// Returns "" when they agree, else how many differ and the first that does.
std::string compare_with_picture(const RgbImage& shown, const RgbImage& picture);

}  // namespace ruota::window_testing
