#pragma once
// A broken property in a fuzz target: print what broke and abort, so that libFuzzer keeps the
// input as a crash and the replay driver fails.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ruota::fuzz {

[[noreturn]] inline void broken(const std::string& what) {
  std::fprintf(stderr, "property broken: %s\n", what.c_str());
  std::abort();
}

inline void check(bool holds, const std::string& what) {
  if (!holds) broken(what);
}

// The bytes of a text with everything but printable ASCII escaped, for messages.
inline std::string shown(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out + "\"";
}

}  // namespace ruota::fuzz
