// The settings' lines: the parts one after the other, padded with blanks to the columns the
// exit screen gives them, counted in characters; the defaults are the texts the screens show.
#include "screen_base/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace ruota::settings {
namespace {

TEST(Settings, DefaultsAreTheScreensTexts) {
  EXPECT_EQ(kCreditLine, "   ruota - calcolo ruote dentate - 22/12/2026 ");
  EXPECT_EQ(kWebLine, "   Pagina del programma: https://example.org/   ");
  EXPECT_EQ(kWebAddress, "https://example.org/ruota");
}

TEST(Settings, PaddedLineFillsItsColumnsCountingCharacters) {
  struct Case {
    std::string_view author;
    std::string expected;
  };
  const Case cases[] = {
      {"Mario Rossi", "   Mario Rossi - 22/12/2026" + std::string(19, ' ')},
      {"Nicolò Ré", "   Nicolò Ré - 22/12/2026" + std::string(21, ' ')},  // 2 bytes, 1 column
      {std::string_view("123456789012345678901234567890"),
       "   123456789012345678901234567890 - 22/12/2026"},  // exactly full
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.author);
    const auto line = padded<46>({"   ", c.author, " - ", "22/12/2026"});
    EXPECT_EQ(line.text(), c.expected);
    EXPECT_EQ(utf8::length(line.text()), 46u);
    EXPECT_LE(line.columns_used, 46u);
  }
}

TEST(Settings, ALineTooLongIsReportedNotWritten) {
  const auto line = padded<10>({"0123456789", "X"});
  EXPECT_EQ(line.columns_used, 11u);  // the static_assert on the settings stops the build
  EXPECT_EQ(line.text(), "0123456789X");
}

}  // namespace
}  // namespace ruota::settings
