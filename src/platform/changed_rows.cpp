#include "platform/changed_rows.h"

#include <algorithm>

namespace ruota {

std::vector<RowSpan> changed_rows(std::span<const std::uint8_t> before,
                                  std::span<const std::uint8_t> after, std::size_t row_bytes,
                                  int join_gap) {
  const std::size_t width = std::max<std::size_t>(1, row_bytes);
  const int rows = static_cast<int>(after.size() / width);
  if (before.size() != after.size()) return {{0, rows}};
  std::vector<RowSpan> spans;
  for (int y = 0; y < rows; ++y) {
    const auto row = static_cast<std::size_t>(y) * width;
    const auto now = after.subspan(row, width);
    if (std::equal(now.begin(), now.end(), before.subspan(row, width).begin())) continue;
    if (!spans.empty() && y - (spans.back().first + spans.back().count) <= join_gap)
      spans.back().count = y - spans.back().first + 1;
    else
      spans.push_back({y, 1});
  }
  return spans;
}

}  // namespace ruota
