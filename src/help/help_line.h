#pragma once
// One line of a help screen: its text, written from column 1 of its row, and its colour.
#include <span>
#include <string_view>

#include "platform/palette.h"
#include "platform/utf8.h"

namespace ruota {

inline constexpr int kHelpColour = colour::yellow;      // every help text but one
inline constexpr int kLinkColour = colour::light_cyan;  // the web address on the results' help
inline constexpr std::size_t kHelpLineMax = 77;         // no line may wrap

struct HelpLine {
  std::string_view text;
  int colour = kHelpColour;
};

constexpr bool fits_on_its_row(std::span<const HelpLine> lines) {
  for (const HelpLine& line : lines)
    if (utf8::length(line.text) > kHelpLineMax) return false;
  return true;
}

}  // namespace ruota
