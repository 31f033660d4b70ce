// parse_key_script on any script: no crash and no exception but UnknownKeyToken; every step a
// key or a pause; a script without tokens is its characters one by one (a U+FFFD for each
// maximal subpart of a malformed sequence); the steps written back as a script parse to the
// same steps; read in two pieces, the same steps; and each key as key_script_text writes it
// reads as that key alone.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "platform/utf8.h"
#include "script/key_script.h"

namespace {

using ruota::Key;
using ruota::ScriptStep;
using ruota::fuzz::check;
using ruota::fuzz::shown;

// Every token name the syntax has, by the key it stands for (the first name wins).
const std::map<Key, std::string>& token_of_key() {
  static const std::map<Key, std::string> names = [] {
    std::map<Key, std::string> m;
    std::deque<std::string> all = {"Enter", "Esc",  "Bksp",  "Tab",  "Up",
                                   "Down",  "Left", "Right", "Home", "End",
                                   "PgUp",  "PgDn", "Ins",   "Del",  "Ctrl+Break"};
    for (int n = 1; n <= 12; ++n) all.push_back("F" + std::to_string(n));
    for (char c = 'A'; c <= 'Z'; ++c) {
      all.push_back(std::string("Alt+") + c);
      all.push_back(std::string("Ctrl+") + c);
    }
    for (const std::string& name : all) {
      const auto steps = ruota::parse_key_script("{" + name + "}");
      check(steps.size() == 1 && !steps[0].key.empty(), "{" + name + "} is not one key");
      m.emplace(steps[0].key, name);
    }
    return m;
  }();
  return names;
}

// The steps as a script: named keys as tokens, "{" doubled, pauses as {Wait N}.
std::string script_of(const std::deque<ScriptStep>& steps) {
  std::string out;
  for (const ScriptStep& step : steps) {
    if (step.key.empty()) {
      out += "{Wait " + std::to_string(step.pause_ms / 1000) + "}";
    } else if (step.key == "{") {
      out += "{{";
    } else if (auto it = token_of_key().find(step.key); it != token_of_key().end()) {
      out += "{" + it->second + "}";
    } else {
      out += step.key;
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  std::deque<ScriptStep> steps;
  try {
    steps = ruota::parse_key_script(script);
  } catch (const ruota::UnknownKeyToken&) {
    return 0;
  }
  std::string joined;
  for (const ScriptStep& step : steps) {
    const bool key_or_pause =
        step.key.empty() ? step.pause_ms >= 0 && step.pause_ms % 1000 == 0 : step.pause_ms == 0;
    if (!key_or_pause) ruota::fuzz::broken("a step neither a key nor a pause in " + shown(script));
    joined += step.key;
    if (step.key.empty()) continue;
    const std::string text = ruota::key_script_text(step.key);
    check(!text.empty() && ruota::parse_key_script(text) == std::deque<ScriptStep>{{step.key, 0}},
          "key " + shown(step.key) + " written as " + shown(text) + " reads differently");
  }
  if (script.find('{') == std::string_view::npos) {
    std::string typed(script);
    for (char& c : typed)
      if (c == '\n') c = '\r';
    check(joined == ruota::utf8::with_replacements(typed),
          "keys differ from the characters of " + shown(script));
  }
  // Read in two pieces, cut anywhere (as --batch reads a long line), the same steps.
  const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
  std::deque<ScriptStep> pieces;
  const std::size_t taken = ruota::parse_key_script_prefix(script.substr(0, cut), false, pieces);
  check(taken <= cut, "a piece of " + shown(script) + " took more than it was given");
  ruota::parse_key_script_prefix(script.substr(taken), true, pieces);
  check(pieces == steps, shown(script) + " cut at " + std::to_string(cut) + " parses differently");
  const std::string again = script_of(steps);
  check(ruota::parse_key_script(again) == steps,
        "written back as " + shown(again) + ", " + shown(script) + " parses differently");
  return 0;
}
