#pragma once
// Libraries that SDL loads write their own complaints to stderr: ALSA when there is no sound
// card, Wayland's when there is no session to connect to. ruota says what went wrong in one
// line of its own instead ("no sound", "cannot open a window").

namespace ruota {

// Silences ALSA's messages if SDL will use the library; call before SDL audio starts.
void silence_alsa_messages();

// Silences the Wayland client library's messages if SDL will use it; call before SDL video
// starts.
void silence_wayland_messages();

}  // namespace ruota
