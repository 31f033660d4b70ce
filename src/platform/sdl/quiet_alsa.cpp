#include "platform/sdl/quiet_alsa.h"

#include <dlfcn.h>

namespace ruota {

namespace {

extern "C" void say_nothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silence_alsa_messages() {
  // The program does not link ALSA; SDL loads this same library when it plays through ALSA.
  // The handle stays open so the handler stays set while SDL loads and unloads it.
  static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(say_nothing);
}

}  // namespace ruota
