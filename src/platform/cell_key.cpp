/*
 * Turns a position on the display into the key that the text shown there names, so the screen's
 * own wording decides what can be chosen. key_for_cell accepts only a cell lying on an item, while
 * key_for_point gathers the items of the whole screen through key_targets and takes the nearest
 * within reach. Both look for bracketed items on the command bar row in graphics mode and for a
 * numbered line elsewhere. Rows and columns count from 1 in the interface, cell indexes from 0
 * inside, and nothing is kept between calls.
 */
#include "platform/cell_key.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/screen_text.h"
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

// Outside the row this gives a zero character, which matches none of the patterns, so callers can
// look a few cells ahead without checking bounds. Cells that are not text read as spaces.
char32_t ch_at(const RowCells& cells, int i) {
  if (i < 0 || i >= static_cast<int>(cells.size())) return U'\0';
  return cells[i].kind == CellReading::Kind::text ? cells[i].ch : U' ';
}

// "<X=...>": the item whose brackets hold the cell.
std::optional<Key> command_bar_key(const RowCells& cells, int at) {
  for (int open = at; open >= 0; --open) {
    const char32_t c = ch_at(cells, open);
    // A closing bracket on the way left means the cell lies between two items. One under the cell
    // itself still belongs to its item: in "<A=Go>" the last cell gives A, like the first.
    if (c == U'>' && open != at) return std::nullopt;
    if (c != U'<') continue;
    if (!is_upper(ch_at(cells, open + 1)) || ch_at(cells, open + 2) != U'=') return std::nullopt;
    for (int close = at; close < static_cast<int>(cells.size()); ++close) {
      const char32_t d = ch_at(cells, close);
      // The cast loses nothing, since is_upper has already limited the character to A to Z.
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
  // This also covers a blank row, where first has run past the end and no cell can lie on the
  // text.
  if (at < first || at > last) return std::nullopt;
  const char32_t digit = ch_at(cells, first);
  const char32_t dash = ch_at(cells, first + 2);
  // For "2 - Modulo" starting at index 10, the digit is at 10, the dash at 12 and the letter at
  // 14; each index from 10 to 19 then gives the key 2.
  const bool numbered = digit >= U'1' && digit <= U'9' && ch_at(cells, first + 1) == U' ' &&
                        (dash == U'-' || dash == U'_') && ch_at(cells, first + 3) == U' ' &&
                        is_letter(ch_at(cells, first + 4));
  if (!numbered) return std::nullopt;
  return keys::character(static_cast<char>(digit));
}

// "<X=...>" items of a row, each from its "<" to its ">".
void add_command_bar_items(const RowCells& cells, int row, std::vector<KeyTarget>& targets) {
  const int n = static_cast<int>(cells.size());
  for (int open = 0; open < n; ++open) {
    if (ch_at(cells, open) != U'<' || !is_upper(ch_at(cells, open + 1)) ||
        ch_at(cells, open + 2) != U'=')
      continue;
    int close = open + 3;
    while (close < n && ch_at(cells, close) != U'>' && ch_at(cells, close) != U'<') ++close;
    // An item left open at the row's end reads as a zero character here and is dropped. If the
    // search stopped at another "<", the outer loop goes on from the next cell and still reaches
    // that bracket.
    if (ch_at(cells, close) != U'>') continue;
    targets.push_back(
        {row, open + 1, close + 1, keys::character(static_cast<char>(ch_at(cells, open + 1)))});
    open = close;
  }
}

void add_numbered_line(const RowCells& cells, int row, std::vector<KeyTarget>& targets) {
  int first = 0;
  while (first < static_cast<int>(cells.size()) && ch_at(cells, first) == U' ') ++first;
  if (first >= static_cast<int>(cells.size())) return;
  // Asking about the first non-blank cell passes the position test, so only the pattern decides.
  std::optional<Key> key = numbered_line_key(cells, first);
  if (!key) return;
  int last = static_cast<int>(cells.size()) - 1;
  while (last > first && ch_at(cells, last) == U' ') --last;
  targets.push_back({row, first + 1, last + 1, std::move(*key)});
}

// Pixels from a coordinate to the span [from, to) (zero inside it).
int distance_to(int at, int from, int to) {
  if (at < from) return from - at;
  // The end is exclusive: for the span [16, 24), 23 is at distance 0 and 24 at distance 1.
  if (at >= to) return at - to + 1;
  return 0;
}

}  // namespace

std::vector<KeyTarget> key_targets(const Display& display) {
  std::vector<KeyTarget> targets;
  RowCells cells;
  for (int row = 1; row <= display.rows(); ++row) {
    if (display.mode == ScreenMode::graphics && !display.row_inked[row - 1]) continue;
    read_row(display, row, cells);
    if (display.mode == ScreenMode::graphics && row == kCommandBarRow)
      add_command_bar_items(cells, row, targets);
    else
      add_numbered_line(cells, row, targets);
  }
  return targets;
}

bool asks_for_any_key(const Display& display) {
  // The exit screen, the only one on the text screen, ends at any key.
  if (display.mode == ScreenMode::text) return true;
  for (int row = 1; row <= display.rows(); ++row) {
    const std::string text = screen_row(display, row);
    // The prompt may stand at any column, as it does on the indented last line of the help
    // screens.
    for (std::string_view prompt : {"Premere un tasto", "Hit any key"})
      if (text.find(prompt) != std::string::npos) return true;
  }
  return false;
}

std::optional<Key> key_for_point(const Display& display, int x_px, int y_px) {
  const int cell_h = display.mode == ScreenMode::text ? kTextCellHeight_px : kCell_px;
  if (x_px < 0 || y_px < 0 || x_px >= kColumns * kCell_px || y_px >= display.rows() * cell_h)
    return std::nullopt;
  // This comes before the search for targets, so on such a screen a point anywhere within the
  // display gives Enter, even over a numbered line.
  if (asks_for_any_key(display)) return keys::character(keys::kEnter);
  const std::vector<KeyTarget> targets = key_targets(display);
  if (targets.empty()) return std::nullopt;
  auto row_distance = [&](int row) { return distance_to(y_px, (row - 1) * cell_h, row * cell_h); };
  // The nearest row of targets (the upper one of two as near).
  int nearest = targets.front().row;
  // Targets arrive from the top row down, so the strict comparison keeps the upper row on a tie.
  for (const KeyTarget& t : targets)
    if (row_distance(t.row) < row_distance(nearest)) nearest = t.row;
  int reach = kTargetReachRows * cell_h;
  // The reach shrinks to half the blank space between the nearest row and any other row of
  // targets. With cells 8 pixels high and targets on rows 10 and 13, two rows lie between them and
  // the reach is at most 8; adjacent rows leave 0, so the point must be on the row itself.
  for (const KeyTarget& t : targets)
    if (t.row != nearest) reach = std::min(reach, ((std::abs(t.row - nearest) - 1) * cell_h) / 2);
  if (row_distance(nearest) > reach) return std::nullopt;
  const KeyTarget* across = nullptr;
  int best = 0;
  // Sideways there is no limit: once the row is chosen, its closest item wins however far off it
  // is, the left one on a tie.
  for (const KeyTarget& t : targets) {
    if (t.row != nearest) continue;
    const int d = distance_to(x_px, (t.first_column - 1) * kCell_px, t.last_column * kCell_px);
    if (!across || d < best) {
      across = &t;
      best = d;
    }
  }
  // Never null, because nearest was taken from a target's own row.
  return across->key;
}

std::optional<Key> key_for_cell(const Display& display, CellPosition cell) {
  if (cell.row < 1 || cell.row > display.rows() || cell.column < 1 || cell.column > kColumns)
    return std::nullopt;
  RowCells cells;
  read_row(display, cell.row, cells);
  const int at = cell.column - 1;
  // ch_at would pass such a cell off as a space, and inside a numbered line it would then count as
  // part of the text.
  if (cells[at].kind == CellReading::Kind::not_text) return std::nullopt;
  if (display.mode == ScreenMode::graphics && cell.row == kCommandBarRow)
    return command_bar_key(cells, at);
  return numbered_line_key(cells, at);
}

}  // namespace ruota
