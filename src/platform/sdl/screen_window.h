#pragma once
// The window that shows the screen: 640 x 480 scaled by the largest whole factor that fits the
// desktop, resizable, the picture always 4:3, letterboxed, drawn with nearest-neighbour scaling.
#include <SDL.h>

#include <optional>

#include "platform/palette.h"
#include "platform/render.h"

namespace ruota {

// A rectangle in the pixels of the picture shown, and the colour it is drawn in.
struct Overlay {
  int x_px, y_px, width_px, height_px;
  Rgb colour;
};

class ScreenWindow {
 public:
  // Needs SDL video initialised; throws DisplayUnavailable when no window can be made.
  ScreenWindow();
  ~ScreenWindow();
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;

  // Shows `picture` filling the window's 4:3 area (a 640 x 400 text screen fills it as well as
  // a 640 x 480 graphics screen), with `overlay` drawn over it in the window only.
  void show(const RgbImage& picture, const std::optional<Overlay>& overlay);
  // After the renderer has lost its textures.
  void forget_texture();

  SDL_Window* sdl_window() const { return window_; }

 private:
  void upload(const RgbImage& picture);
  SDL_Rect picture_area() const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texture_width_px_ = 0;
  int texture_height_px_ = 0;
};

}  // namespace ruota
