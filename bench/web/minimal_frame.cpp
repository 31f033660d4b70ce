// The floor for the page's first frame: the least an emscripten page does to paint one
// 640 x 480 picture the way ruota's page does (RGBA bytes from wasm, putImageData).
#include <emscripten.h>

#include <cstdint>
#include <vector>

// clang-format off
EM_JS(void, paint, (const std::uint8_t* rgba, int width, int height), {
  const canvas = document.getElementById("screen");
  const image = new ImageData(width, height);
  image.data.set(HEAPU8.subarray(rgba, rgba + width * height * 4));
  canvas.getContext("2d", { alpha: false }).putImageData(image, 0, 0);
  window.firstFrameMs = performance.now();
});
// clang-format on

int main() {
  constexpr int kWidth = 640, kHeight = 480;
  std::vector<std::uint8_t> rgba(kWidth * kHeight * 4, 0xFF);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) rgba[(y * kWidth + x) * 4] = static_cast<std::uint8_t>(x ^ y);
  paint(rgba.data(), kWidth, kHeight);
}
