#pragma once
// What the window tests look at inside the SDL machine.
#include <SDL.h>

#include <chrono>
#include <optional>

#include "platform/sdl/sdl_machine.h"

namespace ruota {

struct SdlMachineProbe {
  static SDL_Window* window(const SdlMachine& machine);
  // Whether the audio device is running: rings are queued or still playing.
  static bool bell_playing(const SdlMachine& machine);
  // Whether the audio device is open, playing or paused.
  static bool bell_device_open(const SdlMachine& machine);
  // Seconds of rings queued and not yet played.
  static double bell_backlog_s(const SdlMachine& machine);
  // How long a wait for a key with no timeout would sleep before it wakes by itself to redraw
  // or to rest the bell; none: only an event wakes it.
  static std::optional<std::chrono::milliseconds> wakes_after(SdlMachine& machine);
};

}  // namespace ruota
