#pragma once
// Text pasted from the clipboard, as the keys it types: its first line, printable characters
// only, no more than a typed number can hold.
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace ruota {

constexpr std::size_t kPastedCharactersMax = 255;

std::vector<Key> keys_for_paste(std::string_view utf8_text);

}  // namespace ruota
