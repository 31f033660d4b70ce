#pragma once
// The key syntax of ruota-script: each character is a key, except {...} tokens such as {Enter},
// {F1}, {Alt+A}, {Ctrl+Break}, {Wait N}; {{ is a literal {; a newline is Enter.
#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/memory/memory_machine.h"

namespace ruota {

// A token that is not part of the syntax; what() names it.
struct UnknownKeyToken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws UnknownKeyToken for an unknown or unterminated token.
std::deque<ScriptStep> parse_key_script(std::string_view script);
// The same, reading no further than max_steps keys and pauses: the rest is left unread.
std::deque<ScriptStep> parse_key_script(std::string_view script, std::size_t max_steps);

// A key as the syntax writes it: "{Enter}", "{Ctrl+C}", "{{", "a"; empty for an extended key the
// syntax has no name for (Ctrl+digit, Ctrl+Space).
std::string key_script_text(const Key& key);

}  // namespace ruota
