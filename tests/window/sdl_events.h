/*
 * Builds zeroed SDL events for key presses, key releases and typed text, filling in only a few
 * fields; nothing is sent until a caller pushes them.
 */
#pragma once
// Synthetic SDL keyboard events, as the system would send them.
#include <SDL.h>

#include <cstring>

namespace ruota::window_testing {

inline SDL_Event key_down(SDL_Keycode sym, Uint16 mod = KMOD_NONE,
                          SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.keysym.scancode = scancode;
  return e;
}

inline SDL_Event key_up(SDL_Keycode sym) {
  SDL_Event e = key_down(sym);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  return e;
}

inline SDL_Event text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Longer text is cut one byte short of the array, so the zeroed last byte still ends it.
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}

}  // namespace ruota::window_testing
