// A paste types the first line of the clipboard, printable characters only, at most 255.
#include "platform/pasted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace ruota {
namespace {

std::string typed(std::string_view clipboard) {
  std::string out;
  for (const Key& key : keys_for_paste(clipboard)) out += key;
  return out;
}

TEST(PastedText, TypesTheFirstLineOfPrintableCharacters) {
  struct Case {
    const char* clipboard;
    const char* keys;
  };
  const Case cases[] = {
      {"12.5", "12.5"},
      {"12.5\n34", "12.5"},
      {"12.5\r\n34", "12.5"},
      {"\n12.5", ""},
      {" 1,5 ", " 1,5 "},
      {"2\t5\x07"
       "E3\x7f",
       "25E3"},
      {"più è", "più è"},
      {"\xc2\x85"
       "1",
       "1"},  // a C1 control character
      {"\xff"
       "1",
       "1"},  // a byte that is no UTF-8
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(typed(c.clipboard), c.keys) << c.clipboard;
}

TEST(PastedText, EachCharacterIsOneKeyAndNoMoreThanALineHolds) {
  EXPECT_EQ(keys_for_paste("è1").size(), 2u);
  const std::string long_line(300, '7');
  const std::vector<Key> keys = keys_for_paste(long_line + "\nmore");
  ASSERT_EQ(keys.size(), kPastedCharactersMax);
  EXPECT_EQ(keys.front(), "7");
}

}  // namespace
}  // namespace ruota
