#pragma once
// Input quoted in a message, made safe for a terminal: a key script or a path may hold an escape
// sequence that would set the terminal's title or worse, or bytes that are not UTF-8.
#include <string>
#include <string_view>

namespace ruota {

// `text` with every control character (C0, DEL, C1) and every byte that is not part of
// well-formed UTF-8 written as \xNN (lower-case hex), one escape per byte; the rest as it is.
std::string safe_text(std::string_view text);

}  // namespace ruota
