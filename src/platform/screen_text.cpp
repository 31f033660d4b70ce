/*
 * Reads the screen back as text through read_row, which gives each column's character, its colour
 * and whether the cell is text at all. One set of functions reports the characters, the other the
 * colours, and the whole-screen functions call the single-row ones from row 1 to display.rows().
 */
#include "platform/screen_text.h"

#include <array>

#include "platform/text_layer.h"
#include "platform/utf8.h"

namespace ruota {

namespace {

constexpr char32_t kNotText = U'\u2591';

void trim_right(std::u32string& s, char32_t blank) {
  while (!s.empty() && s.back() == blank) s.pop_back();
}

}  // namespace

std::string screen_row(const Display& display, int row) {
  // A graphics row without ink gives an empty line without its cells being read; row counts from
  // 1, row_inked from 0.
  if (display.mode == ScreenMode::graphics && !display.row_inked[row - 1]) return {};
  std::array<CellReading, kColumns> cells;
  read_row(display, row, cells);
  std::size_t length = kColumns;  // trailing blanks trimmed
  // A cell that is not text ends the trimming whatever its ch holds, because it is printed as a
  // visible mark.
  while (length > 0 && cells[length - 1].kind != CellReading::Kind::not_text &&
         cells[length - 1].ch == U' ')
    --length;
  char text[kColumns * 4];  // UTF-8, at most four bytes a character
  std::size_t size = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const char32_t ch = cells[i].kind == CellReading::Kind::not_text ? kNotText : cells[i].ch;
    if (ch < 0x80) {
      text[size++] = static_cast<char>(ch);
    } else {
      const std::string bytes = utf8::encode(ch);
      for (char b : bytes) text[size++] = b;
    }
  }
  return std::string(text, size);
}

std::string colour_row(const Display& display, int row) {
  std::array<CellReading, kColumns> cells;
  read_row(display, row, cells);
  std::u32string line;
  for (const CellReading& cell : cells) {
    const bool lit = cell.kind == CellReading::Kind::text && cell.ch != U' ';
    // The colour indexes sixteen digits, so it must lie in 0 to 15: a letter in colour 10 gives
    // 'a', while a blank gives a dot whatever its colour.
    line += lit ? static_cast<char32_t>("0123456789abcdef"[cell.colour]) : U'.';
  }
  trim_right(line, U'.');
  return utf8::encode(line);
}

std::vector<std::string> screen_rows(const Display& display) {
  std::vector<std::string> rows;
  for (int row = 1; row <= display.rows(); ++row) rows.push_back(screen_row(display, row));
  return rows;
}

std::string screen_text(const Display& display) {
  std::string text;
  for (int row = 1; row <= display.rows(); ++row) {
    text += screen_row(display, row);
    text += '\n';
  }
  return text;
}

std::vector<std::string> colour_rows(const Display& display) {
  std::vector<std::string> rows;
  for (int row = 1; row <= display.rows(); ++row) rows.push_back(colour_row(display, row));
  return rows;
}

}  // namespace ruota
