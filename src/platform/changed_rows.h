#pragma once
// Which rows of a picture changed from one present to the next, so that a page or a window
// repaints only those.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ruota {

// Rows `first` to `first + count - 1`.
struct RowSpan {
  int first = 0;
  int count = 0;
  bool operator==(const RowSpan&) const = default;
};

// The runs of rows that differ between two pictures of `row_bytes` bytes a row, top to bottom;
// runs with at most `join_gap` unchanged rows between them are joined into one, as each run
// costs its own repaint. Pictures of different sizes differ in every row of `after`.
std::vector<RowSpan> changed_rows(std::span<const std::uint8_t> before,
                                  std::span<const std::uint8_t> after, std::size_t row_bytes,
                                  int join_gap);

}  // namespace ruota
