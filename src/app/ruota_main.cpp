// ruota: the spur-gear calculator in its window.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/file/standard_output.h"
#include "platform/safe_text.h"
#include "platform/sdl/sdl_machine.h"
#include "program/program.h"
#include "window_files.h"

namespace {

constexpr const char* kUsage = "Usage: ruota [--help | --version]\n";

constexpr const char* kHelp = R"(
The spur-gear calculator, in a window of its own: choose the quantity to compute, the two
known quantities, type them, and read the results table and the drawing of the tooth. Numbers
are written with a point (2.5); the keys of each screen are shown on it.

Keys of the window, which the program never sees:
  F11, Alt+Enter          fullscreen on or off
  Ctrl+Shift+C            copy the screen as text, as ruota-script prints it
  Ctrl+Shift+S            save the picture as a PNG in the pictures folder
  Ctrl+Shift+E            save the wheel's outline, 1:1 in mm, as SVG and DXF beside them,
                          its tooth ISO 53 profile A at 20 degrees
  Ctrl+Shift+P            save the wheel's sheet, outline 1:1 and data table, as a PDF,
                          of the same tooth
  Ctrl+V, Shift+Insert    type the first line of the clipboard
A click on an item of the command bar, or on a numbered line of a menu, types its key.

Options:
  --help       print this text and exit
  --version    print the version and exit

ruota-script runs the same program from a key script, without a window.
)";

// What --help and --version print; exit status 1 when it could not be written.
int print(const std::string& text) {
  if (ruota::write_standard_output(text) && ruota::close_standard_output()) return 0;
  std::fputs("ruota: cannot write to standard output\n", stderr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  ruota::hold_closed_standard_streams();
  if (argc == 2 && std::string_view(argv[1]) == "--help") return print(std::string(kUsage) + kHelp);
  if (argc == 2 && std::string_view(argv[1]) == "--version")
    return print(std::string("ruota ") + RUOTA_VERSION + "\n");
  if (argc > 1) {
    std::fprintf(stderr, "ruota: unknown argument '%s'\n%sTry 'ruota --help'.\n",
                 ruota::safe_text(argv[1]).c_str(), kUsage);
    return 2;
  }
  std::unique_ptr<ruota::SdlMachine> machine;
  try {
    machine = ruota::SdlMachine::open();
  } catch (const ruota::DisplayUnavailable& e) {
    std::fprintf(stderr, "ruota: cannot open a window: %s\n", e.what());
    return 1;
  }
  ruota::Program program(*machine);
  machine->set_outline_files([&program] { return ruota::window_outline_files(program.ruota()); });
  machine->set_sheet_file([&program] { return ruota::window_sheet_file(program.ruota()); });
  program.run();  // closing the window ends the program as normally as the exit screen does
  return 0;
}
