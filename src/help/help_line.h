#pragma once
// A help screen's text as rows: each text written from column 1 of its row, in its colour.
#include <span>
#include <string_view>

#include "platform/palette.h"
#include "platform/utf8.h"

namespace ruota {

inline constexpr int kHelpColour = colour::yellow;      // every help text but one
inline constexpr int kLinkColour = colour::light_cyan;  // the web address on the results' help
inline constexpr std::size_t kHelpLineMax = 77;         // no line may wrap

struct HelpRow {
  int row;
  std::string_view text;
  int colour = kHelpColour;
};

// The rows in order from the viewport's first; the help screen writes every row up to
// `last_row`, those not listed blank and in kHelpColour.
struct HelpText {
  std::span<const HelpRow> rows;
  int last_row;
};

// No text wraps, the rows come in order, and all of them are written.
constexpr bool fits_on_its_rows(const HelpText& help) {
  int row = 0;
  for (const HelpRow& line : help.rows) {
    if (utf8::length(line.text) > kHelpLineMax || line.row <= row) return false;
    row = line.row;
  }
  return row <= help.last_row;
}

}  // namespace ruota
