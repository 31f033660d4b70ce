#pragma once
// What ScriptedProgram::row() and colours() should read for a text written at a column.
#include <string>
#include <string_view>

#include "platform/utf8.h"

namespace ruota::testing {

// The row as screen_row() reads it: blanks before the column, trailing blanks trimmed.
inline std::string shown(std::string_view utf8_text, int column = 1) {
  std::string row = std::string(column - 1, ' ') + std::string(utf8_text);
  while (!row.empty() && row.back() == ' ') row.pop_back();
  return row;
}

// The row as colour_row() reads it: the colour digit under every character that is not a
// blank, '.' elsewhere, trailing dots trimmed.
inline std::string painted(std::string_view utf8_text, char colour, int column = 1) {
  std::string row(column - 1, '.');
  for (char32_t ch : utf8::decode(utf8_text)) row += ch == U' ' ? '.' : colour;
  while (!row.empty() && row.back() == '.') row.pop_back();
  return row;
}

}  // namespace ruota::testing
