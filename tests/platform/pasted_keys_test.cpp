// A pasted text typed as keys: the first line, printable characters, at most 255 of them.
#include "platform/pasted_keys.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ruota
