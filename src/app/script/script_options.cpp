#include "script/script_options.h"

#include <string_view>

namespace ruota {

namespace {

ParsedCommandLine error(std::string message) {
  return {ParsedCommandLine::Kind::error, {}, std::move(message)};
}

}  // namespace

// The usage before the outline's options and after them.
const char* usage_head();
const char* usage_tail();

ParsedCommandLine parse_command_line(const std::vector<std::string>& args) {
  if (names_workshop(args)) return parse_workshop_command_line(args);
  ScriptOptions options;
  std::vector<std::string> positional;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options_ended || !std::string_view(arg).starts_with("--")) {
      positional.push_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (arg == "--help") {
      return {ParsedCommandLine::Kind::help, {}, {}};
    } else if (arg == "--colours") {
      options.colours = true;
    } else if (arg == "--status") {
      options.status = true;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--batch") {
      options.batch = true;
    } else if (arg == "--png" || arg.starts_with("--png=")) {
      if (options.png_path) return error("--png given more than once");
      std::string path;
      if (arg == "--png") {
        if (i + 1 == args.size()) return error("--png needs a FILE");
        path = args[++i];
      } else {
        path = arg.substr(6);
      }
      if (path.empty()) return error("--png needs a FILE");
      options.png_path = path;
    } else if (std::string bad; take_outline_option(args, i, options.outline, bad)) {
      if (!bad.empty()) return error(bad);
    } else {
      return error("unknown option " + arg);
    }
  }
  if (options.json && options.colours) return error("--colours does not go with --json");
  if (options.json && options.status)
    return error("--status does not go with --json, which has the state and the beeps");
  if (const std::string bad = outline_options_conflict(options.outline, options.batch);
      !bad.empty())
    return error(bad);
  if (options.batch) {
    if (options.png_path) return error("--png does not go with --batch");
    if (options.status) return error("--status does not go with --batch; --json has the state");
    if (!positional.empty())
      return error("extra argument " + positional[0] + ": --batch reads KEYS from standard input");
    return {ParsedCommandLine::Kind::run, options, {}};
  }
  if (positional.empty())
    return error("missing KEYS (or --batch, to read them from standard input)");
  if (positional.size() > 1) return error("extra argument " + positional[1]);
  options.keys = positional.front();
  return {ParsedCommandLine::Kind::run, options, {}};
}

const char* usage_text() {
  static const std::string text = std::string(usage_head()) + outline_usage_text() + usage_tail();
  return text.c_str();
}

const char* usage_head() {
  return R"(Usage: ruota-script [--png FILE] [--colours] [--status] [--json] KEYS
       ruota-script --batch [--json | --colours] < LINES
       ruota-script [--svg FILE] [--dxf FILE] [--backlash MM] [--bore MM] ... KEYS
       ruota-script --identify Z D [--odd] [--span K:WK:WK1] [--json]
       ruota-script --check [--span K] [--pins D] [--json] KEYS | --batch
       ruota-script --mate Z2 [--internal] [--json] KEYS | --batch
       ruota-script --help

Runs ruota from its start on a screen in memory, with KEYS typed one after another. The run
stops when the program ends, or when it waits for a key and none is left. Then the screen is
written to standard output as text, one line per row (60 rows on the graphics screen, 25 on
the text screen), UTF-8, trailing blanks trimmed; a cell that is not text is written as ░.

KEYS is one argument. Each character is one key (UTF-8: è is one key), except:
  {Enter} {Esc} {Bksp} {Tab}          Enter, Escape, Backspace, Tab
  {Up} {Down} {Left} {Right}          the cursor keys
  {Home} {End} {PgUp} {PgDn} {Ins} {Del}
  {F1} ... {F12}                      the function keys
  {Alt+A} ... {Alt+Z}                 Alt with a letter
  {Ctrl+A} ... {Ctrl+Z}               Ctrl with a letter ({Ctrl+C} stops a number input)
  {Ctrl+Break}                        stops the program
  {Wait N}                            N seconds pass before the next key
  {{                                  the key {
  a newline                           Enter
An unknown or unterminated {token} is an error.

Options:
  --png FILE   also write the screen as a PNG image: 640 x 480 for the graphics screen,
               640 x 400 for the text screen (8 x 16 glyphs, blinking text shown); "-",
               /dev/stdout, /dev/fd/1 or /proc/self/fd/1: standard output, instead of the
               screen; every file is written whole or not at all
  --colours    after the rows, a line "--", then one line per row with one character per
               column: the colour of the cell's character as a hex digit 0-f, "." for a
               blank or a cell that is not text; trailing dots trimmed
  --status     as the last line on standard error:
               screen=graphics|text beeps=N state=key|number|ended
               (state: waiting for a key, typing a number, or the program has ended)
  --json       instead of the rows, one JSON object on one line: the screen the run stopped
               on, state, beeps, every number of RUOTA exactly, the speed rows of the
               results table with the revolutions of each, and the rows as text
               (man ruota-script lists the fields); not with --colours or --status
  --batch      KEYS from standard input, one run per line, each from the start; a run's
               output is its rows and a line with a form feed, or with --json one JSON
               line. A line that is not a key script gives {"line":N,"error":"..."} with
               --json, else its error on standard error and an empty page; the other
               lines still run. Not with --png, --status or a KEYS argument
)";
}

const char* usage_tail() {
  return R"(  --help       print this text and exit
  --           every argument after it is KEYS, even if it begins with "--"

No two outputs may go to one place: one file by two names, a file that standard output (with
the screen) or standard error (with --status) is open on too, or standard output twice; but
/dev/null takes any number.

Exit status: 0 when the run stopped as above, 1 when the PNG, the SVG, the DXF, the output or
the status line could not be written, 2 for bad arguments, two outputs on one place or an
unknown key token (with --batch: on any line), or when the keys computed no wheel that has an
outline as asked (then no file is written).

Examples:
  ruota-script "413{Enter}20{Enter}"      outside diameter from module 3 and 20 teeth
  ruota-script --status "x"               one beep: x is not on the main menu
  ruota-script --png menu.png ""          a screenshot of the main menu
  ruota-script --json "413{Enter}20{Enter}" | jq .ruota.DE            65.1
  printf '413{Enter}%s{Enter}\n' 20 40 | ruota-script --batch --json   two wheels
  ruota-script --svg ruota.svg --dxf ruota.dxf --bore 10 "413{Enter}20{Enter}"
                                          the outline of that wheel, with a 10 mm bore
)";
}

}  // namespace ruota
