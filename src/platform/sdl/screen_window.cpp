#include "platform/sdl/screen_window.h"

#include <algorithm>
#include <cmath>

#include "platform/display.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/sdl/window_icon.h"

namespace ruota {

namespace {

constexpr const char* kTitle = "ruota - calcolo ruote dentate";
// Room left on the desktop for the window's frame and title bar.
constexpr int kFrameAllowance_w_px = 16;
constexpr int kFrameAllowance_h_px = 48;

// The window opens centred on the first display.
int whole_scale_for_desktop() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const int by_width = (usable.w - kFrameAllowance_w_px) / kScreenWidth_px;
  const int by_height = (usable.h - kFrameAllowance_h_px) / kScreenHeight_px;
  return std::max(1, std::min(by_width, by_height));
}

[[noreturn]] void fail(const char* what) {
  throw DisplayUnavailable(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

ScreenWindow::ScreenWindow() {
  // Made at its final size: a renderer that sees its window resized may lose its first frame.
  const int scale = whole_scale_for_desktop();
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kScreenWidth_px * scale, kScreenHeight_px * scale,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!window_) fail("no window");
  set_window_icon(window_);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    SDL_DestroyWindow(window_);
    fail("no renderer");
  }
  SDL_SetWindowMinimumSize(window_, kScreenWidth_px / 2, kScreenHeight_px / 2);
  SDL_ShowWindow(window_);
}

ScreenWindow::~ScreenWindow() {
  forget_texture();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void ScreenWindow::forget_texture() {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
}

void ScreenWindow::upload(const RgbImage& picture) {
  static_assert(sizeof(Rgb) == 3, "pixels are uploaded as packed RGB24");
  if (!texture_ || texture_width_px_ != picture.width_px ||
      texture_height_px_ != picture.height_px) {
    forget_texture();
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING,
                                 picture.width_px, picture.height_px);
    if (!texture_) return;  // nothing to show; the next picture tries again
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    texture_width_px_ = picture.width_px;
    texture_height_px_ = picture.height_px;
  }
  SDL_UpdateTexture(texture_, nullptr, picture.pixels.data(), picture.width_px * 3);
}

// The largest 4:3 rectangle that fits the window, centred.
SDL_Rect ScreenWindow::picture_area() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Rect area{0, 0, w, h};
  if (w * kScreenHeight_px > h * kScreenWidth_px)
    area.w = h * kScreenWidth_px / kScreenHeight_px;
  else
    area.h = w * kScreenHeight_px / kScreenWidth_px;
  area.x = (w - area.w) / 2;
  area.y = (h - area.h) / 2;
  return area;
}

void ScreenWindow::show(const RgbImage& picture, const std::optional<Overlay>& overlay) {
  upload(picture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect area = picture_area();
  if (texture_) SDL_RenderCopy(renderer_, texture_, nullptr, &area);
  if (overlay && picture.width_px > 0 && picture.height_px > 0) {
    // Edges rounded to whole window pixels, so every renderer fills the same ones.
    auto to_x = [&](int x) {
      return area.x + int(std::lround(double(x) * area.w / picture.width_px));
    };
    auto to_y = [&](int y) {
      return area.y + int(std::lround(double(y) * area.h / picture.height_px));
    };
    const int x1 = to_x(overlay->x_px), x2 = to_x(overlay->x_px + overlay->width_px);
    const int y1 = to_y(overlay->y_px), y2 = to_y(overlay->y_px + overlay->height_px);
    const SDL_Rect r{x1, y1, std::max(1, x2 - x1), std::max(1, y2 - y1)};
    SDL_SetRenderDrawColor(renderer_, overlay->colour.r, overlay->colour.g, overlay->colour.b, 255);
    SDL_RenderFillRect(renderer_, &r);
  }
  SDL_RenderPresent(renderer_);
}

}  // namespace ruota
