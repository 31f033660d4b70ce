// The platform's floor for the window figures: the least an SDL2 program does to show one
// 640 x 480 frame at the size the program's window has. It opens the window, presents one frame
// of a 16-colour picture scaled up, and then only waits for the window to be closed. It prints
// nothing.
//   ruota_minimal_window WIDTH HEIGHT [surface|renderer]
// surface (the default, the floor): no renderer and no OpenGL, the picture blitted scaled onto
// the window's own surface (shared memory with the X server);
// renderer: SDL's default renderer (OpenGL where there is one; on Xvfb Mesa's software
// rasteriser) and a streaming texture, scaled on copy.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 480;

// One frame: every pixel lit, through a palette as the program's pictures are.
std::vector<std::uint32_t> picture() {
  constexpr std::array<std::uint32_t, 4> kPalette = {0xFFFF5555, 0xFFFFFF55, 0xFF55FFFF,
                                                     0xFFFFFFFF};
  std::vector<std::uint32_t> rgb(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) rgb[y * kWidth + x] = kPalette[((x >> 3) + (y >> 3)) & 3];
  return rgb;
}

bool present_with_renderer(SDL_Window* window, std::vector<std::uint32_t>& rgb) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return false;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, kWidth, kHeight);
  if (!texture) return false;
  SDL_UpdateTexture(texture, nullptr, rgb.data(), kWidth * 4);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  return true;
}

bool present_on_surface(SDL_Window* window, std::vector<std::uint32_t>& rgb) {
  SDL_Surface* target = SDL_GetWindowSurface(window);
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), kWidth, kHeight, 32,
                                                          kWidth * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!target || !frame) return false;
  SDL_BlitScaled(frame, nullptr, target, nullptr);
  SDL_FreeSurface(frame);
  return SDL_UpdateWindowSurface(window) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int window_w = argc > 2 ? std::atoi(argv[1]) : kWidth;
  const int window_h = argc > 2 ? std::atoi(argv[2]) : kHeight;
  const bool surface = !(argc > 3 && std::strcmp(argv[3], "renderer") == 0);
  // Without this hint SDL backs a window surface with an OpenGL texture where it can.
  if (surface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        window_w, window_h, 0);
  if (!window) return 1;
  std::vector<std::uint32_t> rgb = picture();
  if (!(surface ? present_on_surface(window, rgb) : present_with_renderer(window, rgb))) return 1;

  SDL_Event event;
  while (SDL_WaitEvent(&event))
    if (event.type == SDL_QUIT) break;
  SDL_Quit();
  return 0;
}
