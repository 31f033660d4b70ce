#pragma once
// X11 errors that closing the window can leave behind and that must not end the program.

namespace ruota {

// From now on a message sent to a window that is already gone is no error. To be called before
// SDL_Init: SDL keeps the error handler it finds and puts it back before it closes its
// connections to the X server. Does nothing where there is no Xlib.
void tolerate_messages_to_closed_windows();

}  // namespace ruota
