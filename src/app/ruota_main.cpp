// ruota: the spur-gear calculator in its window.
#include <cstdio>

#include "platform/sdl/sdl_machine.h"
#include "program/program.h"

int main(int argc, char**) {
  if (argc > 1) {
    std::fprintf(stderr, "ruota: takes no arguments (ruota-script is the scriptable one)\n");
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
  program.run();  // closing the window ends the program as normally as the exit screen does
  return 0;
}
