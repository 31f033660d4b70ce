#include "script/key_script.h"

#include <gtest/gtest.h>

namespace ruota {
namespace {

// The bytes each key arrives as, written out so that a wrong scan code shows.
Key ext(unsigned char scan) {
  return Key{'\0', static_cast<char>(scan)};
}
ScriptStep key(Key k) {
  return {std::move(k), 0};
}
ScriptStep wait_ms(std::int64_t ms) {
  return {Key{}, ms};
}

struct TokenCase {
  const char* script;
  ScriptStep step;
};

TEST(ScriptKeys, EachTokenIsOneKey) {
  const TokenCase cases[] = {
      {"{Enter}", key("\r")},
      {"{Esc}", key("\x1b")},
      {"{Bksp}", key("\b")},
      {"{Tab}", key("\t")},
      {"{Up}", key(ext(0x48))},
      {"{Down}", key(ext(0x50))},
      {"{Left}", key(ext(0x4B))},
      {"{Right}", key(ext(0x4D))},
      {"{Home}", key(ext(0x47))},
      {"{End}", key(ext(0x4F))},
      {"{PgUp}", key(ext(0x49))},
      {"{PgDn}", key(ext(0x51))},
      {"{Ins}", key(ext(0x52))},
      {"{Del}", key(ext(0x53))},
      {"{F1}", key(ext(0x3B))},
      {"{F10}", key(ext(0x44))},
      {"{F11}", key(ext(0x85))},
      {"{F12}", key(ext(0x86))},
      {"{Alt+Q}", key(ext(0x10))},
      {"{Alt+A}", key(ext(0x1E))},
      {"{Alt+Z}", key(ext(0x2C))},
      {"{Alt+M}", key(ext(0x32))},
      {"{Ctrl+A}", key("\x01")},
      {"{Ctrl+C}", key("\x03")},
      {"{Ctrl+Z}", key("\x1a")},
      {"{Ctrl+Break}", key(ext(0x00))},
      {"{Wait 2}", wait_ms(2000)},
      {"{Wait 0}", wait_ms(0)},
      {"{Wait 600}", wait_ms(600000)},
      // Whatever their case.
      {"{enter}", key("\r")},
      {"{ENTER}", key("\r")},
      {"{pgdn}", key(ext(0x51))},
      {"{f12}", key(ext(0x86))},
      {"{alt+q}", key(ext(0x10))},
      {"{CTRL+c}", key("\x03")},
      {"{ctrl+break}", key(ext(0x00))},
      {"{wait 2}", wait_ms(2000)},
      {"{WAIT 0}", wait_ms(0)},
      {"{{", key("{")},
      {"}", key("}")},
      {"\n", key("\r")},
      {"è", key("è")},
      {"°", key("°")},
      {" ", key(" ")},
      {"q", key("q")},
  };
  for (const TokenCase& c : cases) {
    SCOPED_TRACE(c.script);
    const std::deque<ScriptStep> steps = parse_key_script(c.script);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps.front(), c.step);
  }
}

TEST(ScriptKeys, KeysComeInTheOrderWritten) {
  EXPECT_EQ(parse_key_script("413{Enter}20\n{Wait 1}{F1}"),
            (std::deque<ScriptStep>{key("4"), key("1"), key("3"), key("\r"), key("2"), key("0"),
                                    key("\r"), wait_ms(1000), key(ext(0x3B))}));
  // {{ is taken first, so what follows it is plain characters.
  EXPECT_EQ(parse_key_script("{{Esc}"),
            (std::deque<ScriptStep>{key("{"), key("E"), key("s"), key("c"), key("}")}));
  EXPECT_EQ(parse_key_script("città"),
            (std::deque<ScriptStep>{key("c"), key("i"), key("t"), key("t"), key("à")}));
  EXPECT_TRUE(parse_key_script("").empty());
}

// Bytes that are not UTF-8 type U+FFFD, one for each maximal subpart (the longest start of a
// well-formed sequence, or a byte), as node decodes its command line; never the character an
// overlong form or a surrogate's bytes would spell, and never the newline or brace after them.
TEST(ScriptKeys, AMalformedSequenceIsOneReplacementPerMaximalSubpart) {
  const Key r = "\xEF\xBF\xBD";
  const struct {
    const char* name;
    std::string script;
    std::deque<ScriptStep> keys;
  } cases[] = {
      {"overlong NUL", "41\xC0\x80", {key("4"), key("1"), key(r), key(r)}},
      {"overlong slash", "\xE0\x80\xAF", {key(r), key(r), key(r)}},
      {"overlong euro", "\xF0\x82\x82\xAC", {key(r), key(r), key(r), key(r)}},
      {"surrogate", "\xED\xA0\x80", {key(r), key(r), key(r)}},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", {key(r), key(r), key(r), key(r)}},
      {"lead of five bytes", "\xF8\x88\x80\x80\x80", {key(r), key(r), key(r), key(r), key(r)}},
      {"lone continuation", "\x80X", {key(r), key("X")}},
      {"truncated, then a letter", "\xE2\x82X", {key(r), key("X")}},
      {"truncated four, at the end", "\xF0\x9F\x98", {key(r)}},
      {"before a token and a newline",
       "\xC3{Enter}\xE2\x82\n",
       {key(r), key("\r"), key(r), key("\r")}},
      {"before a brace", "\xE2{{", {key(r), key("{")}},
      {"whole ones",
       "\xC3\xA8\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF",
       {key("è"), key("€"), key("\xF0\x9F\x98\x80"), key("\xF4\x8F\xBF\xBF")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(parse_key_script(c.script), c.keys);
  }
}

TEST(ScriptKeys, UnknownOrUnterminatedTokenIsNamed) {
  const struct {
    const char* script;
    const char* named;
  } cases[] = {
      {"{Foo}", "{Foo}"},           {"12{F13}", "{F13}"},         {"{F0}", "{F0}"},
      {"{Alt+1}", "{Alt+1}"},       {"{Ctrl+Esc}", "{Ctrl+Esc}"}, {"{}", "{}"},
      {"{Wait}", "{Wait}"},         {"{Wait -1}", "{Wait -1}"},   {"{Wait 2s}", "{Wait 2s}"},
      {"{Wait 1.5}", "{Wait 1.5}"}, {"{Enter", "{Enter"},         {"ab{", "{"},
      {"{Wai 1}", "{Wai 1}"},       {"{enterx}", "{enterx}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    try {
      parse_key_script(c.script);
      ADD_FAILURE() << "no error";
    } catch (const UnknownKeyToken& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
  }
}

// Read a piece at a time, split anywhere, a script gives the keys it gives whole.
TEST(ScriptKeys, PiecesGiveWhatTheWholeGives) {
  for (const std::string script :
       {"413{Enter}20{Enter}d", "{{{Wait 3}è\xE2\x82\xAC\xE2\x82X{{", "{Ctrl+Break}{F12}",
        "\xF0\x9F\x98\x80\xF0\x9F\x98\xED\xA0\x80\xC0\x80"}) {
    const std::deque<ScriptStep> whole = parse_key_script(script);
    for (std::size_t cut = 0; cut <= script.size(); ++cut) {
      SCOPED_TRACE(script + " cut at " + std::to_string(cut));
      std::deque<ScriptStep> steps;
      const std::size_t taken = parse_key_script_prefix(script.substr(0, cut), false, steps);
      EXPECT_LE(taken, cut);
      parse_key_script_prefix(script.substr(taken), true, steps);
      EXPECT_EQ(steps, whole);
    }
  }
}

// A typed key written back in the syntax reads as that key again; the names are the short ones.
TEST(ScriptKeys, AKeyIsWrittenAsTheSyntaxReadsIt) {
  const struct {
    Key key;
    std::string text;
  } cases[] = {
      {"\r", "{Enter}"},    {"\b", "{Bksp}"},
      {"\t", "{Tab}"},      {"\x1b", "{Esc}"},
      {"\x03", "{Ctrl+C}"}, {ext(0x00), "{Ctrl+Break}"},
      {ext(0x48), "{Up}"},  {ext(0x3B), "{F1}"},
      {ext(0x86), "{F12}"}, {ext(0x10), "{Alt+Q}"},
      {"{", "{{"},          {"}", "}"},
      {"4", "4"},           {"è", "è"},
      {" ", " "},           {ext(0x02), ""},  // Ctrl+1: no name
      {ext(0x39), ""},                        // Ctrl+Space
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(key_script_text(c.key), c.text);
    if (!c.text.empty()) {
      EXPECT_EQ(parse_key_script(c.text), (std::deque<ScriptStep>{key(c.key)}));
    }
  }
}

// A brace that opens a token longer than any key's name is refused as soon as that is clear.
TEST(ScriptKeys, TooLongTokenIsRefusedWithoutReadingOn) {
  const std::string token = "{" + std::string(kLongestKeyToken + 1, 'a');
  std::deque<ScriptStep> steps;
  for (const bool complete : {false, true}) {
    try {
      parse_key_script_prefix(token + std::string(1000, 'b') + "}", complete, steps);
      ADD_FAILURE() << "no error";
    } catch (const UnknownKeyToken& e) {
      EXPECT_EQ(std::string(e.what()),
                "key token too long: " + token.substr(0, token.size() - 1) + "...");
    }
  }
  EXPECT_NO_THROW(parse_key_script("{Wait " + std::string(kLongestKeyToken - 6, '0') + "1}"));
}

TEST(ScriptKeys, AtMostTheStepsAskedForAreRead) {
  EXPECT_EQ(parse_key_script("413{Enter}{Foo}", 4),
            (std::deque<ScriptStep>{key("4"), key("1"), key("3"), key("\r")}));
  EXPECT_EQ(parse_key_script("4{Wait 1}3", 2), (std::deque<ScriptStep>{key("4"), wait_ms(1000)}));
  EXPECT_THROW(parse_key_script("41{Foo}", 4), UnknownKeyToken);
  EXPECT_EQ(parse_key_script(std::string(5000, '1'), 4096).size(), 4096u);
}

}  // namespace
}  // namespace ruota
