#pragma once
// The command line of ruota-script, read from the rows of option_rows.cpp: the screens'
// [--png FILE] [--colours] [--status] [--json] [outline] KEYS or --batch, the workshop's
// --identify, --check and --mate, or --help.
#include <string>
#include <vector>

#include "script/script_request.h"

namespace ruota {

struct ParsedCommandLine {
  enum class Kind { run, help, error };
  Kind kind = Kind::run;
  ScriptOptions options;  // for run
  std::string error;      // for error: one line, without the program's name
  std::string refused{};  // for error: the option whose value it refuses ("--bore"), if one
};

// `args` are the arguments after the program's name. Options may stand before or after KEYS,
// as "--name VALUE" or "--name=VALUE"; after "--" every argument is KEYS, so keys may begin
// with "--". --help anywhere before "--" wins over everything else.
ParsedCommandLine parse_command_line(const std::vector<std::string>& args);

// The full usage, as --help prints it, made from the rows.
const std::string& usage_text();

}  // namespace ruota
