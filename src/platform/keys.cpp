#include "platform/keys.h"

#include <cctype>
#include <string_view>

namespace ruota::keys {

std::uint8_t alt_scan_code(char letter) {
  // Letters in the order of their scan codes, row by row of the keyboard.
  constexpr std::string_view kTopRow = "QWERTYUIOP";  // 0x10..
  constexpr std::string_view kHomeRow = "ASDFGHJKL";  // 0x1E..
  constexpr std::string_view kBottomRow = "ZXCVBNM";  // 0x2C..
  const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (auto i = kTopRow.find(up); i != std::string_view::npos)
    return static_cast<std::uint8_t>(0x10 + i);
  if (auto i = kHomeRow.find(up); i != std::string_view::npos)
    return static_cast<std::uint8_t>(0x1E + i);
  if (auto i = kBottomRow.find(up); i != std::string_view::npos)
    return static_cast<std::uint8_t>(0x2C + i);
  return 0;
}

}  // namespace ruota::keys
