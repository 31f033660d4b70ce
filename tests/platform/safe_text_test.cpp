#include "platform/safe_text.h"

#include <gtest/gtest.h>

namespace ruota {
namespace {

TEST(SafeText, ControlsAndBytesThatAreNotUtf8BecomeEscapes) {
  const struct {
    std::string text, safe;
  } cases[] = {
      {"{Entr}", "{Entr}"},
      {"\x1b]0;PWNED\a", "\\x1b]0;PWNED\\x07"},      // a terminal title
      {std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},  // NUL and DEL
      {"\xc2\x9b"
       "31m",
       "\\xc2\\x9b31m"},                                        // C1 CSI, as UTF-8
      {"\xe8 \xc3", "\\xe8 \\xc3"},                             // stray and cut-off lead bytes
      {"\xc0\xaf \xed\xa0\x80", "\\xc0\\xaf \\xed\\xa0\\x80"},  // overlong, surrogate
      {"è ° € 😀 \xc2\xa0", "è ° € 😀 \xc2\xa0"},                 // well-formed, printable
  };
  for (const auto& c : cases) EXPECT_EQ(safe_text(c.text), c.safe) << c.safe;
}

}  // namespace
}  // namespace ruota
