#pragma once
// The few keys the window keeps for itself; they never reach the program.
#include <SDL.h>

#include <optional>

namespace ruota {

enum class WindowKey {
  toggle_fullscreen,  // F11, Alt+Enter
  copy_screen,        // Ctrl+Shift+C: the screen as text to the clipboard
  save_picture,       // Ctrl+Shift+S: the picture as PNG in the pictures folder
  save_outline,       // Ctrl+Shift+E: the wheel's outline as SVG and DXF, beside the pictures
  save_sheet,         // Ctrl+Shift+P: the wheel's sheet as PDF, beside the pictures
  paste,              // Ctrl+V, Shift+Insert: the clipboard's first line typed as keys
};

std::optional<WindowKey> window_key(const SDL_Keysym& key);

}  // namespace ruota
