#pragma once
// A pasted text as keys: its first line, printable characters only, no more than a typed line
// can hold.
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace ruota {

constexpr std::size_t kMaxPastedKeys = 255;

// The keys of `utf8_text`'s first line (up to its first line end), leaving out control
// characters, and at most kMaxPastedKeys of them.
std::vector<Key> pasted_keys(std::string_view utf8_text);

}  // namespace ruota
