#include "script/key_script.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>

#include "platform/utf8.h"

namespace ruota {

namespace {

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Tokens are read whatever their case: {enter}, {ENTER} and {Enter} are one key.
struct Caseless {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return lower(x) < lower(y); });
  }
};

const std::map<std::string, Key, Caseless>& named_keys() {
  static const std::map<std::string, Key, Caseless> keys_by_name = [] {
    using namespace keys;
    std::map<std::string, Key, Caseless> m = {
        {"Enter", character(kEnter)},      {"Esc", character(kEscape)},
        {"Bksp", character(kBackspace)},   {"Tab", character(kTab)},
        {"Up", extended(scan::kUp)},       {"Down", extended(scan::kDown)},
        {"Left", extended(scan::kLeft)},   {"Right", extended(scan::kRight)},
        {"Home", extended(scan::kHome)},   {"End", extended(scan::kEnd)},
        {"PgUp", extended(scan::kPageUp)}, {"PgDn", extended(scan::kPageDown)},
        {"Ins", extended(scan::kInsert)},  {"Del", extended(scan::kDelete)},
        {"Ctrl+Break", ctrl_break()},
    };
    for (int n = 1; n <= 12; ++n) m["F" + std::to_string(n)] = function_key(n);
    for (char c = 'A'; c <= 'Z'; ++c) {
      m[std::string("Alt+") + c] = alt(c);
      m[std::string("Ctrl+") + c] = ctrl(c);
    }
    return m;
  }();
  return keys_by_name;
}

// "Wait N" with N whole seconds; -1 if the token is not one.
std::int64_t wait_seconds(std::string_view token) {
  constexpr std::string_view kWait = "wait ";
  const std::string_view head = token.substr(0, kWait.size());
  if (Caseless{}(head, kWait) || Caseless{}(kWait, head)) return -1;
  const std::string_view digits = token.substr(kWait.size());
  std::int64_t n = -1;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (ec != std::errc{} || end != digits.data() + digits.size() || digits.empty() || n < 0)
    return -1;
  if (n > std::numeric_limits<std::int64_t>::max() / 1000) return -1;  // no such pause in ms
  return n;
}

// Each named key by its shortest name: Enter rather than Ctrl+M, Tab rather than Ctrl+I.
const std::map<Key, std::string>& key_names() {
  static const std::map<Key, std::string> names_by_key = [] {
    std::map<Key, std::string> m;
    for (const auto& [name, key] : named_keys()) {
      auto [it, added] = m.emplace(key, name);
      if (!added && name.size() < it->second.size()) it->second = name;
    }
    return m;
  }();
  return names_by_key;
}

}  // namespace

std::string key_script_text(const Key& key) {
  if (auto it = key_names().find(key); it != key_names().end()) return "{" + it->second + "}";
  if (key == "{") return "{{";
  if (keys::is_extended(key)) return {};
  return key;  // a character reads as itself, a control character without a name too
}

std::deque<ScriptStep> parse_key_script(std::string_view script) {
  return parse_key_script(script, std::numeric_limits<std::size_t>::max());
}

std::deque<ScriptStep> parse_key_script(std::string_view script, std::size_t max_steps) {
  std::deque<ScriptStep> steps;
  parse_key_script_prefix(script, true, steps, max_steps);
  return steps;
}

std::size_t parse_key_script_prefix(std::string_view script, bool complete,
                                    std::deque<ScriptStep>& steps, std::size_t max_steps) {
  std::size_t i = 0;
  while (i < script.size() && steps.size() < max_steps) {
    const char c = script[i];
    if (c == '{' && i + 1 == script.size() && !complete) return i;  // perhaps {{
    if (c == '{' && i + 1 < script.size() && script[i + 1] == '{') {
      steps.push_back({"{", 0});
      i += 2;
      continue;
    }
    if (c == '{') {
      // Only so far is looked at: a token is short, and the line may be huge.
      const std::size_t reach = std::min(script.size(), i + kLongestKeyToken + 2);
      const std::size_t close = script.substr(0, reach).find('}', i + 1);
      if (close == std::string_view::npos && reach - i > kLongestKeyToken + 1)
        throw UnknownKeyToken(
            "key token too long: " + std::string(script.substr(i, kLongestKeyToken + 1)) + "...");
      if (close == std::string_view::npos && !complete) return i;
      if (close == std::string_view::npos)
        throw UnknownKeyToken("unterminated key token: " + std::string(script.substr(i)));
      const std::string_view token = script.substr(i + 1, close - i - 1);
      if (auto it = named_keys().find(token); it != named_keys().end()) {
        steps.push_back({it->second, 0});
      } else if (const std::int64_t s = wait_seconds(token); s >= 0) {
        steps.push_back({Key{}, s * 1000});
      } else {
        throw UnknownKeyToken("unknown key token: {" + std::string(token) + "}");
      }
      i = close + 1;
      continue;
    }
    if (c == '\n') {
      steps.push_back({keys::character(keys::kEnter), 0});
      ++i;
      continue;
    }
    // A character read strictly: bytes that are not UTF-8 type U+FFFD, one per maximal subpart,
    // which is what node hands over of a command line's bytes, so both builds type the same
    // keys whether they see the bytes or not; a subpart never takes in a newline or a brace.
    const utf8::Sequence sequence = utf8::first_sequence(script.substr(i));
    if (!complete && sequence.cut) return i;
    steps.push_back({sequence.well_formed ? Key(script.substr(i, sequence.length))
                                          : utf8::encode(utf8::kReplacement),
                     0});
    i += sequence.length;
  }
  return i;
}

}  // namespace ruota
