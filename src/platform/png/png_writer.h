#pragma once
// Writes an RGB image as a PNG file: the screenshots of ruota-script and of the window.
#include <stdexcept>
#include <string>

#include "platform/render.h"

namespace ruota {

// what() says why the file could not be written.
struct PngWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws PngWriteError; a file that could not be completed is removed.
void write_png(const RgbImage& image, const std::string& path);

}  // namespace ruota
