#pragma once
// The window that shows the screen: opened at the largest whole factor of 640 x 480 that fits
// the desktop, resizable, with a fullscreen mode; the picture laid in as fit_picture says,
// centred on black, crisp at every size.
#include <SDL.h>

#include <optional>
#include <string>

#include "platform/palette.h"
#include "platform/picture_fit.h"
#include "platform/render.h"

namespace ruota {

// A rectangle in the pixels of the picture shown, and the colour it is drawn in.
struct Overlay {
  int x_px, y_px, width_px, height_px;
  Rgb colour;
};

// A point of the picture, in its own pixels.
struct PicturePoint {
  int x_px, y_px;
};

class ScreenWindow {
 public:
  // Needs SDL video initialised; throws DisplayUnavailable when no window can be made.
  ScreenWindow();
  ~ScreenWindow();
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;

  // Shows `picture` (640 x 480 graphics or 640 x 400 text screen), with `overlay` drawn over
  // it in the window only.
  void show(const RgbImage& picture, const std::optional<Overlay>& overlay);
  // After the renderer has lost its textures.
  void forget_texture();

  void toggle_fullscreen();
  // The window's title: its name, then `note` after a dash when there is one.
  void set_title_note(const std::string& note);
  // Where a point of the window (in SDL window coordinates, as mouse events give them) falls
  // on the picture last shown; none outside it.
  std::optional<PicturePoint> picture_point_at(int window_x, int window_y) const;

  SDL_Window* sdl_window() const { return window_; }

 private:
  void upload(const RgbImage& picture);
  SDL_Texture* enlarged(int factor);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // the picture, pixel for pixel
  int texture_width_px_ = 0;
  int texture_height_px_ = 0;
  // The picture enlarged by a whole factor, nearest neighbour, for smooth scaling down.
  SDL_Texture* enlarged_ = nullptr;
  int enlarged_factor_ = 0;
  bool enlarged_stale_ = true;
  PictureFit fit_;
};

}  // namespace ruota
