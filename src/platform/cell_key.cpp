#include "platform/cell_key.h"

#include <array>

#include "platform/text_layer.h"

namespace ruota {

namespace {

constexpr int kCommandBarRow = 58;

bool is_letter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

bool is_upper(char32_t c) {
  return c >= U'A' && c <= U'Z';
}

// A row's cells, index 0 standing for column 1.
using RowCells = std::array<CellReading, kColumns>;

char32_t ch_at(const RowCells& cells, int i) {
  if (i < 0 || i >= static_cast<int>(cells.size())) return U'\0';
  return cells[i].kind == CellReading::Kind::text ? cells[i].ch : U' ';
}

// "<X=...>": the item whose brackets hold the cell.
std::optional<Key> command_bar_key(const RowCells& cells, int at) {
  for (int open = at; open >= 0; --open) {
    const char32_t c = ch_at(cells, open);
    if (c == U'>' && open != at) return std::nullopt;
    if (c != U'<') continue;
    if (!is_upper(ch_at(cells, open + 1)) || ch_at(cells, open + 2) != U'=') return std::nullopt;
    for (int close = at; close < static_cast<int>(cells.size()); ++close) {
      const char32_t d = ch_at(cells, close);
      if (d == U'>') return keys::character(static_cast<char>(ch_at(cells, open + 1)));
      if (d == U'<' && close != open) return std::nullopt;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

// "N - Word" or "N _ word" as the row's first text: the digit, if the cell lies on the text.
std::optional<Key> numbered_line_key(const RowCells& cells, int at) {
  int first = 0;
  while (first < static_cast<int>(cells.size()) && ch_at(cells, first) == U' ') ++first;
  int last = static_cast<int>(cells.size()) - 1;
  while (last > first && ch_at(cells, last) == U' ') --last;
  if (at < first || at > last) return std::nullopt;
  const char32_t digit = ch_at(cells, first);
  const char32_t dash = ch_at(cells, first + 2);
  const bool numbered = digit >= U'1' && digit <= U'9' && ch_at(cells, first + 1) == U' ' &&
                        (dash == U'-' || dash == U'_') && ch_at(cells, first + 3) == U' ' &&
                        is_letter(ch_at(cells, first + 4));
  if (!numbered) return std::nullopt;
  return keys::character(static_cast<char>(digit));
}

}  // namespace

std::optional<Key> key_for_cell(const Display& display, CellPosition cell) {
  if (cell.row < 1 || cell.row > display.rows() || cell.column < 1 || cell.column > kColumns)
    return std::nullopt;
  RowCells cells;
  read_row(display, cell.row, cells);
  const int at = cell.column - 1;
  if (cells[at].kind == CellReading::Kind::not_text) return std::nullopt;
  if (display.mode == ScreenMode::graphics && cell.row == kCommandBarRow)
    return command_bar_key(cells, at);
  return numbered_line_key(cells, at);
}

}  // namespace ruota
