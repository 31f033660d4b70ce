/*
 * Draws a picture into an SDL window, scaled and centred, with an optional coloured rectangle on
 * top. Each show uploads the picture to a texture, takes its place from the renderer's current
 * output size, and copies that texture or an enlarged one there before presenting. The place stays
 * in fit_, which picture_point_at runs backwards to turn a mouse position into a picture pixel.
 * Both textures belong to the renderer and are made again on demand after forget_texture.
 */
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
  // A usable area of 1920 x 1040 gives 1904 / 640 = 2 and 992 / 480 = 2, so the window opens at
  // twice the size. A desktop too small for even one gives 0, which is raised to 1.
  const int by_width = (usable.w - kFrameAllowance_w_px) / kScreenWidth_px;
  const int by_height = (usable.h - kFrameAllowance_h_px) / kScreenHeight_px;
  return std::max(1, std::min(by_width, by_height));
}

[[noreturn]] void fail(const char* what) {
  throw DisplayUnavailable(std::string(what) + ": " + SDL_GetError());
}

// Takes the pointer by reference so that it ends null, and a second call does nothing.
void destroy(SDL_Texture*& texture) {
  if (texture) SDL_DestroyTexture(texture);
  texture = nullptr;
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
  // No driver is named here, so SDL's render driver hint decides; it must be set before the window
  // is made.
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    // The destructor does not run when the constructor throws, so the window is released here.
    SDL_DestroyWindow(window_);
    fail("no renderer");
  }
  SDL_SetWindowMinimumSize(window_, kScreenWidth_px / 2, kScreenHeight_px / 2);
  SDL_ShowWindow(window_);
}

ScreenWindow::~ScreenWindow() {
  // Textures go first: destroying the renderer frees its textures too, and these pointers would
  // then dangle.
  forget_texture();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void ScreenWindow::forget_texture() {
  destroy(texture_);
  destroy(enlarged_);
  enlarged_factor_ = 0;
}

void ScreenWindow::upload(const RgbImage& picture) {
  static_assert(sizeof(Rgb) == 3, "pixels are uploaded as packed RGB24");
  // A change between 640 x 480 and 640 x 400 drops both textures, because enlarged() compares only
  // the factor and would keep one of the old height.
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
  enlarged_stale_ = true;
}

// Sharp bilinear, first step: the picture nearest-neighbour enlarged by `factor`, to be scaled
// down smoothly. None when the renderer cannot draw into a texture.
SDL_Texture* ScreenWindow::enlarged(int factor) {
  if (!enlarged_ || enlarged_factor_ != factor) {
    destroy(enlarged_);
    enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                                  texture_width_px_ * factor, texture_height_px_ * factor);
    if (!enlarged_) return nullptr;
    SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
    enlarged_factor_ = factor;
    enlarged_stale_ = true;
  }
  if (enlarged_stale_) {
    // On failure the stale mark stays set, so the next call tries the drawing again.
    if (SDL_SetRenderTarget(renderer_, enlarged_) != 0) return nullptr;
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    // Back to the window, or show would clear and draw into the texture.
    SDL_SetRenderTarget(renderer_, nullptr);
    enlarged_stale_ = false;
  }
  return enlarged_;
}

void ScreenWindow::show(const RgbImage& picture, const std::optional<Overlay>& overlay) {
  upload(picture);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  fit_ = fit_picture(picture.width_px, picture.height_px, w, h);
  const SDL_Rect area{fit_.x_px, fit_.y_px, fit_.width_px, fit_.height_px};
  SDL_Texture* source = texture_;
  // Without an enlarged texture the picture itself is scaled, nearest neighbour: less even, but
  // still shown.
  if (texture_ && fit_.smooth) {
    if (SDL_Texture* big = enlarged(fit_.nearest_factor)) source = big;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (source) SDL_RenderCopy(renderer_, source, nullptr, &area);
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
    // In a window of half size, a line from y = 101 to 102 has both edges rounded to 51; the
    // minimum of 1 keeps it from vanishing.
    const SDL_Rect r{x1, y1, std::max(1, x2 - x1), std::max(1, y2 - y1)};
    SDL_SetRenderDrawColor(renderer_, overlay->colour.r, overlay->colour.g, overlay->colour.b, 255);
    SDL_RenderFillRect(renderer_, &r);
  }
  SDL_RenderPresent(renderer_);
}

void ScreenWindow::toggle_fullscreen() {
  // The desktop fullscreen flag contains this bit, so the test also recognises the mode set below.
  // The state is read from the window, with no copy kept here.
  const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void ScreenWindow::set_title_note(const std::string& note) {
  SDL_SetWindowTitle(window_, note.empty() ? kTitle : ("ruota - " + note).c_str());
}

// Works from the middle of the window pixel, hence the doubled coordinate plus one: x = 10 in a
// window 640 wide with 1280 device pixels gives 21 * 1280 / 1280 = 21, the middle of its two-pixel
// span.
std::optional<PicturePoint> ScreenWindow::picture_point_at(int window_x, int window_y) const {
  int window_w = 0, window_h = 0, output_w = 0, output_h = 0;
  SDL_GetWindowSize(window_, &window_w, &window_h);
  SDL_GetRendererOutputSize(renderer_, &output_w, &output_h);
  // These sizes are divisors below; a zero means there is no place to point at.
  if (window_w <= 0 || window_h <= 0 || fit_.width_px <= 0 || fit_.height_px <= 0)
    return std::nullopt;
  // Window coordinates to device pixels (they differ on a high-density display), then into
  // the picture.
  const long long px = (window_x * 2LL + 1) * output_w / (2LL * window_w) - fit_.x_px;
  const long long py = (window_y * 2LL + 1) * output_h / (2LL * window_h) - fit_.y_px;
  if (px < 0 || py < 0 || px >= fit_.width_px || py >= fit_.height_px) return std::nullopt;
  // px is less than the fitted width, so the rounded-down result stays below the picture's width:
  // 1279 of 1280 gives column 639 of 640.
  return PicturePoint{static_cast<int>(px * texture_width_px_ / fit_.width_px),
                      static_cast<int>(py * texture_height_px_ / fit_.height_px)};
}

}  // namespace ruota
