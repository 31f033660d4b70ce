#include "platform/sdl/window_keys.h"

#include "platform/sdl/key_translation.h"

namespace ruota {

std::optional<WindowKey> window_key(const SDL_Keysym& key) {
  const bool shift = key.mod & KMOD_SHIFT;
  const bool ctrl = key.mod & KMOD_CTRL;
  const bool alt = key.mod & (KMOD_ALT | KMOD_MODE);
  if (key.sym == SDLK_F11) return WindowKey::toggle_fullscreen;
  if ((key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) && alt && !ctrl)
    return WindowKey::toggle_fullscreen;
  if (key.sym == SDLK_INSERT && shift && !ctrl && !alt) return WindowKey::paste;
  if (!ctrl || alt) return std::nullopt;
  const std::optional<char> letter = letter_of(key);
  if (!letter) return std::nullopt;
  if (shift && *letter == 'c') return WindowKey::copy_screen;
  if (shift && *letter == 's') return WindowKey::save_picture;
  if (shift && *letter == 'e') return WindowKey::save_outline;
  if (shift && *letter == 'p') return WindowKey::save_sheet;
  if (!shift && *letter == 'v') return WindowKey::paste;
  return std::nullopt;
}

}  // namespace ruota
