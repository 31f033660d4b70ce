#include "platform/keys.h"

#include <cctype>
#include <string_view>

namespace ruota::keys {

namespace {

// Alt with a key of the top row gives 0x78 for 1 on to 0x83 for =; with a letter or another
// punctuation key, the key's own scan code.
constexpr std::string_view kTopRowAlt = "1234567890-=";  // 0x78..
struct ScanRun {
  std::string_view keys;  // in the order of their scan codes
  std::uint8_t first;
};
constexpr ScanRun kScanRuns[] = {
    {"QWERTYUIOP[]", 0x10},
    {"ASDFGHJKL;'`", 0x1E},
    {"\\ZXCVBNM,./", 0x2B},
};

}  // namespace

std::uint8_t alt_scan_code(char key) {
  const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  if (auto i = kTopRowAlt.find(up); i != std::string_view::npos)
    return static_cast<std::uint8_t>(0x78 + i);
  for (const ScanRun& run : kScanRuns)
    if (auto i = run.keys.find(up); i != std::string_view::npos)
      return static_cast<std::uint8_t>(run.first + i);
  return 0;
}

std::uint8_t digit_scan_code(char digit) {
  if (digit == '0') return 0x0B;
  if (digit >= '1' && digit <= '9') return static_cast<std::uint8_t>(0x02 + (digit - '1'));
  return 0;
}

}  // namespace ruota::keys
