/*
 * Encodes an image as PNG bytes through libpng's simplified API, then passes the finished bytes to
 * the whole-file writer, so an encoding failure throws before the path is touched. An error from
 * either step reaches the caller as PngWriteError.
 */
#include "platform/png/png_writer.h"

#include <png.h>

#include "platform/file/whole_file.h"

namespace ruota {

static_assert(sizeof(Rgb) == 3, "the pixels are handed to libpng as packed RGB bytes");

std::string encode_png(const RgbImage& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width_px);
  png.height = static_cast<png_uint_32>(image.height_px);
  png.format = PNG_FORMAT_RGB;
  // libpng counts the stride in components, one byte each here: 640 pixels give 1920. A positive
  // stride means the top row comes first.
  const png_int_32 row_stride = image.width_px * 3;
  // The first call says how many bytes, the second writes them.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), row_stride, nullptr))
    throw PngWriteError(std::string("cannot encode the PNG: ") + png.message);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), row_stride,
                                 nullptr))
    throw PngWriteError(std::string("cannot encode the PNG: ") + png.message);
  png_image_free(&png);
  bytes.resize(size);
  return bytes;
}

void write_png(const RgbImage& image, const std::string& path) {
  const std::string bytes = encode_png(image);
  try {
    write_whole_file(path, bytes);
  } catch (const FileWriteError& e) {
    throw PngWriteError(e.what());
  }
}

}  // namespace ruota
