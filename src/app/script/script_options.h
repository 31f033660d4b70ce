#pragma once
// The command line of ruota-script, read from the rows of option_rows.cpp: the screens'
// [--png FILE] [--colours] [--status] [--json] [outline] KEYS or --batch, the workshop's
// --identify, --check and --mate, or --help; a wheel named by --teeth and --module in place of
// KEYS for the outline, the sheet, --check and --mate.
#include <optional>
#include <string>
#include <vector>

#include "script/outline_options.h"
#include "script/sheet_options.h"
#include "script/wheel_options.h"
#include "script/workshop_request.h"

namespace ruota {

struct ScriptOptions {
  std::optional<std::string> png_path;
  bool colours = false;
  bool status = false;
  std::string keys;          // in the key syntax; may be empty; none with batch or --teeth
  bool json = false;         // a JSON object instead of the rows
  bool batch = false;        // KEYS from standard input, one run per line
  OutlineOptions outline{};  // --svg, --dxf and their options
  SheetOptions sheet{};      // --pdf, --paper, --lang
  WheelOptions wheel{};      // --teeth and --module in place of KEYS; the tooth of either
  // --identify, --check, --mate
  std::optional<WorkshopRequest> workshop{};
  bool operator==(const ScriptOptions&) const = default;
};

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
