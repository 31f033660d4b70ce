#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "screen_base/screen.h"

namespace ruota {

// Waits for a key of `accepted` (one-character upper-case texts), upper-casing what is typed;
// every other key beeps and is forgotten. The key is returned and left in RUOTA::A.
std::string SCEGLI(Session& s, std::initializer_list<std::string_view> accepted);

}  // namespace ruota
