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

// The PNG file's bytes.
std::string encode_png(const RgbImage& image);

// Encodes in memory, then writes the file whole (platform/file/whole_file.h): on failure
// whatever `path` named is as it was. Throws PngWriteError.
void write_png(const RgbImage& image, const std::string& path);

}  // namespace ruota
