// The rows a present repaints: the runs that differ from the last picture, close ones joined.
#include "platform/changed_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

namespace ruota {

// GoogleTest finds this by argument-dependent lookup in the namespace of RowSpan, so it must stay
// outside the unnamed namespace below.
void PrintTo(const RowSpan& span, std::ostream* out) {
  *out << "rows " << span.first << " +" << span.count;
}

namespace {

// The gap counts unchanged rows between two changed ones: 8 and 12 have three between them and
// join into one run of 5, while 8 and 13 have four and stay apart.
constexpr int kWidth = 4, kRows = 40, kJoinGap = 3;

// A picture with the byte at column `column` of each listed row changed.
std::vector<std::uint8_t> with_rows_changed(std::initializer_list<int> rows, int column = 0) {
  // An empty list gives the all-zero picture that the tests use as their starting point.
  std::vector<std::uint8_t> picture(kWidth * kRows, 0);
  for (int row : rows) picture[static_cast<std::size_t>(row * kWidth + column)] = 0xAA;
  return picture;
}

TEST(ChangedRows, RunsOfChangedRowsTable) {
  const std::vector<std::uint8_t> before = with_rows_changed({});
  struct Case {
    const char* why;
    std::vector<std::uint8_t> after;
    std::vector<RowSpan> spans;
  };
  for (const Case& c : {
           Case{"nothing changed", before, {}},
           Case{"one row", with_rows_changed({7}), {{7, 1}}},
           Case{"the last pixel of the last row",
                with_rows_changed({kRows - 1}, kWidth - 1),
                {{kRows - 1, 1}}},
           Case{"the first row", with_rows_changed({0}), {{0, 1}}},
           Case{"a band", with_rows_changed({8, 9, 10, 11}), {{8, 4}}},
           Case{"a gap of the joining size: one run", with_rows_changed({8, 12}), {{8, 5}}},
           Case{"a wider gap: two runs", with_rows_changed({8, 13}), {{8, 1}, {13, 1}}},
           Case{"three runs, two joined", with_rows_changed({2, 5, 30}), {{2, 4}, {30, 1}}},
           Case{"another size: every row", std::vector<std::uint8_t>(kWidth * 10, 1), {{0, 10}}},
       }) {
    // The case of another size passes 10 rows against the 40 of before, and the span must cover
    // the new picture's rows, not the old one's.
    EXPECT_EQ(changed_rows(before, c.after, kWidth, kJoinGap), c.spans) << c.why;
  }
}

TEST(ChangedRows, TheFirstPictureIsAllNew) {
  // The new picture is all zeros, so it is the empty previous picture, not any byte, that makes
  // all 40 rows count as changed.
  EXPECT_EQ(changed_rows({}, with_rows_changed({}), kWidth, kJoinGap),
            (std::vector<RowSpan>{{0, kRows}}));
}

}  // namespace
}  // namespace ruota
