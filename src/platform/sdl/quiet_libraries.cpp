#include "platform/sdl/quiet_libraries.h"

#include <dlfcn.h>

#include <cstdarg>

namespace ruota {

namespace {

extern "C" void say_nothing_alsa(const char*, int, const char*, int, const char*, ...) {}
extern "C" void say_nothing_wayland(const char*, va_list) {}

// The program links neither library; SDL loads the same one when it uses it. The handle stays
// open so the handler stays set while SDL loads and unloads it.
void* library(const char* name) {
  return dlopen(name, RTLD_NOW | RTLD_GLOBAL);
}

}  // namespace

void silence_alsa_messages() {
  static void* const alsa = library("libasound.so.2");
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(say_nothing_alsa);
}

void silence_wayland_messages() {
  static void* const wayland = library("libwayland-client.so.0");
  if (!wayland) return;
  using Handler = void (*)(const char*, va_list);
  using SetHandler = void (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(wayland, "wl_log_set_handler_client")))
    set(say_nothing_wayland);
}

}  // namespace ruota
