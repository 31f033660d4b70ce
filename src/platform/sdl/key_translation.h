#pragma once
// SDL keyboard events as the keys LEGGI_TASTO returns. Printable characters come from the text
// events, so the keyboard layout, dead keys and AltGr work as the user expects; everything else
// comes from the key events.
#include <SDL.h>

#include <deque>

#include "platform/keys.h"

namespace ruota {

class KeyTranslator {
 public:
  // Appends to `out` the keys that `event` types; other events type none.
  void translate(const SDL_Event& event, std::deque<Key>& out);

 private:
  void key_down(const SDL_Keysym& key, std::deque<Key>& out);
  void text_input(const char* utf8_text, std::deque<Key>& out);

  // An Alt or Ctrl combination has been typed from its key event; the text event the system
  // may send after it is not a key of its own.
  bool drop_next_text_ = false;
};

}  // namespace ruota
