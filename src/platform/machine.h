#pragma once
// The machine the program runs on: the whole seam between the program and its host.
// Three machines: the SDL2 window (platform/sdl), the browser page (platform/web) and the
// in-memory machine (platform/memory).
#include <chrono>
#include <optional>

#include "platform/display.h"
#include "platform/keys.h"

namespace ruota {

// A cell of the current screen, row and column from 1.
struct CellPosition {
  int row = 1;
  int column = 1;
  bool operator==(const CellPosition&) const = default;
};

// Thrown by a machine when the program cannot go on: the window was closed, the scripted keys
// are used up, the program itself has ended, or the user asked for it to start again from its
// main menu (the page's Menu). Caught once, at the top of the program.
struct MachineStopped {
  enum class Why { window_closed, keys_used_up, program_ended, restart_asked };
  Why why;
};

class Machine {
 public:
  virtual ~Machine() = default;
  // Shows the display as it is now; `typing_cursor` is where a visible typing cursor stands
  // (drawn over the picture, never into it), if any.
  virtual void present(const Display& display, std::optional<CellPosition> typing_cursor) = 0;
  // Takes the next key typed; an empty key at once when none is waiting. Never blocks.
  virtual Key poll_key() = 0;
  // Blocks until a key is waiting (it is not taken) or the timeout has passed; no timeout: no
  // limit. Throws MachineStopped when no key can ever come.
  virtual void wait_for_key(std::optional<std::chrono::milliseconds> timeout) = 0;
  // Sounds the bell once: about 800 Hz for about 0.2 s. Beeps in a row are each heard.
  virtual void beep() = 0;
};

}  // namespace ruota
