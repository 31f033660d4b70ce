#include "platform/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace ruota {

namespace {

XErrorHandler previous_handler = nullptr;

// SDL wakes its own wait for events with a message to the window, sent over a connection of its
// own. When the window is closed, the server may take that message after the window is gone;
// Xlib's default handler would end the program with status 1 for it.
int ignore_message_to_closed_window(::Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler ? previous_handler(display, error) : 0;
}

}  // namespace

void tolerate_messages_to_closed_windows() {
  // The program does not link Xlib; SDL loads the same library when it runs on X11. The handle
  // stays open so the handler stays set while SDL unloads and loads the library.
  static void* const xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
  if (!xlib) return;
  using SetHandler = XErrorHandler (*)(XErrorHandler);
  auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetErrorHandler"));
  if (!set) return;
  const XErrorHandler previous = set(ignore_message_to_closed_window);
  if (previous != ignore_message_to_closed_window) previous_handler = previous;
}

}  // namespace ruota
