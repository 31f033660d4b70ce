// Writes the application icons into a hicolor theme tree: the gear at every size the desktop
// asks for, and the scalable one; or one size as a C++ source, for the window to carry.
//   make_icons DIR                  DIR/<N>x<N>/apps/ruota.png and DIR/scalable/apps/ruota.svg
//   make_icons --embed SIZE FILE    FILE defines ruota::kWindowIconSize_px and kWindowIconRgba
#include <png.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "drawing/gear_icon.h"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 192, 256, 512};

void write_rgba_png(const ruota::RgbaImage& image, const std::filesystem::path& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width_px);
  png.height = static_cast<png_uint_32>(image.height_px);
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), image.width_px * 4,
                               nullptr))
    throw std::runtime_error(path.string() + ": " + png.message);
  png_image_free(&png);
}

std::filesystem::path theme_folder(const std::filesystem::path& root, const std::string& size) {
  const auto folder = root / size / "apps";
  std::filesystem::create_directories(folder);
  return folder;
}

void write_theme(const std::filesystem::path& root) {
  for (int size : kSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    write_rgba_png(ruota::gear_icon(size), theme_folder(root, name) / "ruota.png");
  }
  std::ofstream svg(theme_folder(root, "scalable") / "ruota.svg", std::ios::binary);
  svg << ruota::gear_icon_svg();
  if (!svg.flush()) throw std::runtime_error("cannot write the scalable icon");
}

// Drawing the gear takes longer than the window takes to open, so the window gets it ready.
void write_embedded(int size, const std::filesystem::path& file) {
  const ruota::RgbaImage icon = ruota::gear_icon(size);
  std::ofstream out(file, std::ios::binary);
  out << "// Made by make_icons at build time: the window's icon, " << size << " x " << size
      << " RGBA pixels.\n#include <cstdint>\n\nnamespace ruota {\n\nextern const int "
         "kWindowIconSize_px = "
      << size << ";\nextern const std::uint8_t kWindowIconRgba[] = {";
  for (std::size_t i = 0; i < icon.rgba.size(); ++i)
    out << (i % 16 == 0 ? "\n   " : "") << ' ' << static_cast<int>(icon.rgba[i]) << ',';
  out << "\n};\n\n}  // namespace ruota\n";
  if (!out.flush()) throw std::runtime_error(file.string() + ": cannot write");
}

}  // namespace

int main(int argc, char** argv) {
  const bool embed = argc == 4 && std::string(argv[1]) == "--embed";
  if (argc != 2 && !embed) {
    std::fprintf(stderr, "usage: make_icons DIR | make_icons --embed SIZE FILE.cpp\n");
    return 2;
  }
  try {
    if (embed) {
      write_embedded(std::stoi(argv[2]), argv[3]);
    } else {
      write_theme(argv[1]);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_icons: %s\n", e.what());
    return 1;
  }
  return 0;
}
