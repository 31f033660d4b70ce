// Whether a screenshot of ruota's window shows a picture exactly as the window must, for the
// window test scripts:
//   ruota_window_matches WINDOW.rgb WIDTH HEIGHT PICTURE.rgb WIDTH HEIGHT [KEYS]
// Both files are raw 8-bit RGB. With KEYS (the keys that led to the picture) the window may
// also show the picture with its blinking text in the off phase, which a screenshot catches
// half the time. Status 0 when they agree; else status 1 and, on stdout, how they differ.
// Status 2 for bad arguments or files.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "picture_compare.h"
#include "platform/render.h"
#include "script/key_script.h"
#include "script/script_run.h"

namespace {

bool read_rgb(const char* file, int width_px, int height_px, ruota::RgbImage& image) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (width_px <= 0 || height_px <= 0 || bytes.size() != std::size_t(width_px) * height_px * 3) {
    std::fprintf(stderr, "ruota_window_matches: %s holds %zu bytes, not %d x %d RGB\n", file,
                 bytes.size(), width_px, height_px);
    return false;
  }
  image.width_px = width_px;
  image.height_px = height_px;
  image.pixels.resize(std::size_t(width_px) * height_px);
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    image.pixels[i] = {static_cast<std::uint8_t>(bytes[3 * i]),
                       static_cast<std::uint8_t>(bytes[3 * i + 1]),
                       static_cast<std::uint8_t>(bytes[3 * i + 2])};
  return true;
}

// The picture after `keys`, with blinking text in its off phase.
ruota::RgbImage blink_off_picture(const char* keys) {
  ruota::ScriptedRun run;
  run.machine.queue(ruota::parse_key_script(keys));
  ruota::run_scripted(run);
  return ruota::render_rgb(run.program.console().display(), false);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7 && argc != 8) {
    std::fprintf(stderr,
                 "usage: ruota_window_matches WINDOW.rgb WIDTH HEIGHT PICTURE.rgb WIDTH HEIGHT "
                 "[KEYS]\n");
    return 2;
  }
  ruota::RgbImage window, picture;
  if (!read_rgb(argv[1], std::atoi(argv[2]), std::atoi(argv[3]), window) ||
      !read_rgb(argv[4], std::atoi(argv[5]), std::atoi(argv[6]), picture))
    return 2;
  const std::string verdict = ruota::window_testing::compare_with_picture(window, picture);
  if (verdict.empty()) return 0;
  if (argc == 8 &&
      ruota::window_testing::compare_with_picture(window, blink_off_picture(argv[7])).empty())
    return 0;
  std::printf("%s\n", verdict.c_str());
  return 1;
}
