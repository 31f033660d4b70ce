// ruota-script: the program on the in-memory machine, driven by a string of keys.
#include <cstdio>

#include "platform/screen_text.h"
#include "script/script_run.h"

int main(int argc, char** argv) {
  ruota::ScriptedRun run;
  if (argc > 1) run.machine.type_text(argv[argc - 1]);
  ruota::run_scripted(run);
  for (const std::string& row : ruota::screen_rows(run.console.display()))
    std::printf("%s\n", row.c_str());
  return 0;
}
