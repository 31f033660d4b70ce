// A pasted text typed as keys: the first line, printable characters, at most 255 of them.
#include "platform/pasted_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ruota {
namespace {

std::string joined(const std::vector<Key>& keys) {
  std::string out;
  for (const Key& k : keys) out += "[" + k + "]";
  return out;
}

TEST(PastedKeys, TheFirstLineItsPrintableCharactersOneKeyEach) {
  struct Case {
    const char* why;
    std::string_view text;
    const char* keys;
  };
  for (const Case& c : {
           Case{"a number", "2.5", "[2][.][5]"},
           Case{"only the first line", "20\n3\n", "[2][0]"},
           Case{"a Windows line end", "7\r\n8", "[7]"},
           Case{"an empty first line", "\n12", ""},
           Case{"tabs, escapes and DEL are left out",
                "1\t2\x1B"
                "3\x7F"
                "4",
                "[1][2][3][4]"},
           Case{"a C1 control is left out",
                "5\xC2\x85"
                "6",
                "[5][6]"},
           Case{"Latin-1 letters stay", "è°", "[è][°]"},
           Case{"a malformed byte is left out",
                "1\xFF"
                "2",
                "[1][2]"},
           Case{"blanks stay", " 3 ", "[ ][3][ ]"},
           Case{"nothing", "", ""},
       })
    EXPECT_EQ(joined(pasted_keys(c.text)), c.keys) << c.why;
}

TEST(PastedKeys, NoMoreThanALineHolds) {
  const std::string long_line = std::string(300, '9') + "\n1";
  const std::vector<Key> keys = pasted_keys(long_line);
  EXPECT_EQ(keys.size(), kMaxPastedKeys);
  EXPECT_EQ(keys.back(), "9");
  // Left-out characters do not count.
  EXPECT_EQ(pasted_keys(std::string(300, '\t') + "12").size(), 2u);
}

// The rule both the window and the page follow: typed only while a number is typed, and only if
// it gives a key; else a beep (nullopt). A huge clipboard is read only as far as needed.
TEST(PastedKeys, PasteTypesOnlyWhereANumberIsTypedElseBeeps) {
  const std::string controls_first = std::string(5000, '\x01') + "42\nnext";
  struct Case {
    const char* why;
    bool typing;
    std::string text;
    std::optional<std::string> keys;  // nullopt: a beep
  };
  for (const Case& c : {
           Case{"a menu", false, "qx", std::nullopt},
           Case{"a number", true, "2.5\n", "[2][.][5]"},
           Case{"an empty clipboard", true, "", std::nullopt},
           Case{"nothing printable on the first line", true, "\t\x1b\n12", std::nullopt},
           Case{"past 4 KiB of controls", true, controls_first, "[4][2]"},
       }) {
    SCOPED_TRACE(c.why);
    int reads = 0;
    const auto pasted = paste(c.typing, [&](PastedKeys& keys) {
      ++reads;
      // In pieces of 1000 bytes, as the page hands them over.
      for (std::size_t at = 0; at < c.text.size(); at += 1000)
        if (!keys.take(std::string_view(c.text).substr(at, 1000))) break;
    });
    EXPECT_EQ(reads, c.typing ? 1 : 0);
    EXPECT_EQ(pasted ? std::optional(joined(*pasted)) : std::nullopt, c.keys);
  }
}

TEST(PastedKeys, AHugeTextIsReadOnlyAsFarAsTheKeysNeed) {
  PastedKeys keys;
  std::size_t pieces = 0;
  const std::string piece(4096, '7');
  while (keys.take(piece) && pieces < 1000) ++pieces;  // a clipboard of 4 MB
  EXPECT_EQ(pieces, 0u);
  EXPECT_EQ(keys.keys().size(), kMaxPastedKeys);
}

}  // namespace
}  // namespace ruota
