// ruota-script under node has no PNG encoder (libpng is not there): --png says so.
#include "platform/png/png_writer.h"

namespace ruota {

std::string encode_png(const RgbImage&) {
  throw PngWriteError("PNG output is not available in this build of ruota-script");
}

void write_png(const RgbImage&, const std::string& path) {
  throw PngWriteError(path + ": PNG output is not available in this build of ruota-script");
}

}  // namespace ruota
