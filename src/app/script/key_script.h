#pragma once
// The key syntax of ruota-script: each character is a key, except {...} tokens such as {Enter},
// {F1}, {Alt+A}, {Ctrl+Break}, {Wait N}; {{ is a literal {; a newline is Enter.
#include <cstddef>
#include <deque>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/memory/memory_machine.h"

namespace ruota {

// A token that is not part of the syntax; what() names it.
struct UnknownKeyToken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The longest text a token may hold between its braces; no key's name comes near it.
constexpr std::size_t kLongestKeyToken = 64;

// Throws UnknownKeyToken for an unknown, unterminated or too long token.
std::deque<ScriptStep> parse_key_script(std::string_view script);
// The same, reading no further than max_steps keys and pauses: the rest is left unread.
std::deque<ScriptStep> parse_key_script(std::string_view script, std::size_t max_steps);

// A key as the syntax writes it: "{Enter}", "{Ctrl+C}", "{{", "a"; empty for an extended key the
// syntax has no name for (Ctrl+digit, Ctrl+Space).
std::string key_script_text(const Key& key);

// The same for a script read a piece at a time: appends the keys of the start of `text` to
// `steps` and returns how many bytes they took: all of `text` when it is `complete`, otherwise
// up to a token or a character that the next piece may finish. No further than `max_steps`
// keys and pauses are appended.
std::size_t parse_key_script_prefix(
    std::string_view text, bool complete, std::deque<ScriptStep>& steps,
    std::size_t max_steps = std::numeric_limits<std::size_t>::max());

}  // namespace ruota
