#pragma once
// The program's only settings: the two credit lines of the exit screen and the web address the
// results table's help screen points to. Their parts are CMake settings (RUOTA_AUTHOR,
// RUOTA_AUTHOR_PAGE, RUOTA_HOMEPAGE), written into configured_settings.h at configure time.
#include <array>
#include <initializer_list>
#include <string_view>

#include "platform/utf8.h"
#include "screen_base/configured_settings.h"

namespace ruota::settings {

// A line of exactly `Columns` characters: the parts one after the other, then blanks.
template <std::size_t Columns>
struct PaddedLine {
  std::array<char, Columns * 4> bytes{};  // a character is at most 4 bytes
  std::size_t size = 0;
  std::size_t columns_used = 0;  // by the parts, before the blanks; may exceed Columns
  constexpr std::string_view text() const { return {bytes.data(), size}; }
};

template <std::size_t Columns>
constexpr PaddedLine<Columns> padded(std::initializer_list<std::string_view> parts) {
  PaddedLine<Columns> line;
  for (std::string_view part : parts) {
    line.columns_used += utf8::length(part);
    for (char c : part)
      if (line.size < line.bytes.size()) line.bytes[line.size++] = c;
  }
  for (std::size_t n = line.columns_used; n < Columns; ++n) line.bytes[line.size++] = ' ';
  return line;
}

inline constexpr auto kCreditLineParts =
    padded<46>({"   ", configured::kAuthor, " - ", configured::kVersionDate});
inline constexpr auto kWebLineParts =
    padded<48>({"   Pagina del programma: ", configured::kAuthorPage});
static_assert(kCreditLineParts.columns_used <= 46,
              "the exit screen's credit line has 46 columns: shorten RUOTA_AUTHOR");
static_assert(kWebLineParts.columns_used <= 48,
              "the exit screen's web line has 48 columns: shorten RUOTA_AUTHOR_PAGE");

// Written from column 17 of rows 16 and 17 of the exit screen: 46 and 48 characters.
inline constexpr std::string_view kCreditLine = kCreditLineParts.text();
inline constexpr std::string_view kWebLine = kWebLineParts.text();
// Row 49 of the results table's help screen, from column 19 to at most column 80.
inline constexpr std::string_view kWebAddress = configured::kHomepage;

static_assert(utf8::length(kCreditLine) == 46);
static_assert(utf8::length(kWebLine) == 48);
static_assert(utf8::length(kWebAddress) <= 62,
              "the help screen's web address ends by column 80: shorten RUOTA_HOMEPAGE");

}  // namespace ruota::settings
