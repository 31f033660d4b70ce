// ruota-script --help: the rows' synopses and help, between the texts no row has.
#include <string_view>

#include "script/option_rows.h"
#include "script/script_options.h"

namespace ruota {

namespace {

constexpr std::size_t kHelpColumn = 15;

constexpr const char* kAbout = R"(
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
)";

constexpr const char* kEndOfOptions =
    "every argument after it is KEYS, even if it begins with \"--\"";

constexpr const char* kExitAndExamples = R"(
No two outputs may go to one place: one file by two names, a file that standard output (with
the screen) or standard error (with --status) is open on too, or standard output twice; but
/dev/null takes any number.

Exit status: 0 when the run stopped as above, 1 when the PNG, the SVG, the DXF, the PDF, the
output or the status line could not be written, 2 for bad arguments, two outputs on one place
or an unknown key token (with --batch: on any line), or when the keys computed (or --teeth
named) no wheel that has an outline as asked, or a sheet of more than 35 pages (then no file
is written).

Examples:
  ruota-script "413{Enter}20{Enter}"      outside diameter from module 3 and 20 teeth
  ruota-script --status "x"               one beep: x is not on the main menu
  ruota-script --png menu.png ""          a screenshot of the main menu
  ruota-script --json "413{Enter}20{Enter}" | jq .ruota.DE            65.1
  printf '413{Enter}%s{Enter}\n' 20 40 | ruota-script --batch --json   two wheels
  ruota-script --svg ruota.svg --dxf ruota.dxf --bore 10 "413{Enter}20{Enter}"
                                          the outline of that wheel, with a 10 mm bore
  ruota-script --pdf ruota.pdf --lang en "413{Enter}20{Enter}"
                                          its sheet: the outline at 1:1 and its data
  ruota-script --check --teeth 12 --module 2 --shift 0.3
                                          a pinion shifted +0.3, checked without KEYS

The workshop, for a wheel at the bench (lengths in mm, straight teeth; the tooth ISO 53
profile A at 20 degrees unless --rack, --alpha or --shift say otherwise):
)";

constexpr const char* kWorkshopEnd =
    R"(  With --json one JSON object on one line (man ruota-script lists the fields); --check and
  --mate take --batch instead of KEYS: one key script a line, one answer a line.
)";

// `text`'s lines, each after `indent` blanks but the first, which follows what is there.
std::string indented(std::string_view text, std::size_t indent) {
  std::string out;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    out += text.substr(start, end - start);
    out += '\n';
    if (end == std::string_view::npos) return out;
    out += std::string(indent, ' ');
    start = end + 1;
  }
}

// "  --png FILE   also write ...": the option, then its help from the help column on.
std::string option_entry(const std::string& label, std::string_view help) {
  std::string out = "  " + label;
  out += out.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - out.size(), ' ') : "  ";
  return out + indented(help, kHelpColumn);
}

std::string synopsis() {
  std::string out = "Usage: ";
  for (const ModeRow& m : mode_rows()) out += indented(m.synopsis, 7) + "       ";
  return out + "ruota-script --help\n";
}

std::string options() {
  std::string out;
  for (const OptionRow& o : option_rows()) {
    if (!o.help) continue;
    const std::string label = o.value_name ? std::string(o.name) + " " + o.value_name : o.name;
    out += option_entry(label, o.help);
  }
  return out + option_entry("--", kEndOfOptions);
}

// A mode's synopsis on its own line, its help under it.
std::string workshop_modes() {
  std::string out;
  for (const ModeRow& m : mode_rows())
    if (m.mode != Mode::screens && m.help) out += "  " + indented(m.help, kHelpColumn);
  return out + kWorkshopEnd;
}

}  // namespace

const std::string& usage_text() {
  static const std::string text =
      synopsis() + kAbout + options() + kExitAndExamples + workshop_modes();
  return text;
}

}  // namespace ruota
