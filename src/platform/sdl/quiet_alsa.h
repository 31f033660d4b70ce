#pragma once
// The ALSA library writes its own complaints to stderr when there is no sound card; the bell
// says "no sound" in one line of its own instead.

namespace ruota {

// Silences ALSA's messages if SDL will use the library; call before SDL audio starts.
void silence_alsa_messages();

}  // namespace ruota
