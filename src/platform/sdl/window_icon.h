#pragma once
// The window's own icon: the program's gear, the same picture the desktop entry installs.
#include <SDL.h>

namespace ruota {

// Sets the gear as `window`'s icon; a window manager that ignores icons loses nothing.
void set_window_icon(SDL_Window* window);

}  // namespace ruota
