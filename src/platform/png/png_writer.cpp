#include "platform/png/png_writer.h"

#include <png.h>

namespace ruota {

static_assert(sizeof(Rgb) == 3, "the pixels are handed to libpng as packed RGB bytes");

void write_png(const RgbImage& image, const std::string& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width_px);
  png.height = static_cast<png_uint_32>(image.height_px);
  png.format = PNG_FORMAT_RGB;
  const png_int_32 row_stride = image.width_px * 3;
  if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), row_stride, nullptr))
    throw PngWriteError(path + ": " + png.message);
  png_image_free(&png);
}

}  // namespace ruota
