#include "platform/changed_rows.h"

#include <algorithm>
#include <cstring>

namespace ruota {

namespace {

// Eight bytes at a time: the page compares a whole picture at every present.
bool same_bytes(const std::uint8_t* a, const std::uint8_t* b, std::size_t n) {
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x = 0, y = 0;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return false;
  }
  for (; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

std::vector<RowSpan> changed_rows(std::span<const std::uint8_t> before,
                                  std::span<const std::uint8_t> after, std::size_t row_bytes,
                                  int join_gap) {
  const std::size_t width = std::max<std::size_t>(1, row_bytes);
  const int rows = static_cast<int>(after.size() / width);
  if (before.size() != after.size()) return {{0, rows}};
  std::vector<RowSpan> spans;
  for (int y = 0; y < rows; ++y) {
    const auto row = static_cast<std::size_t>(y) * width;
    if (same_bytes(after.data() + row, before.data() + row, width)) continue;
    if (!spans.empty() && y - (spans.back().first + spans.back().count) <= join_gap)
      spans.back().count = y - spans.back().first + 1;
    else
      spans.push_back({y, 1});
  }
  return spans;
}

}  // namespace ruota
