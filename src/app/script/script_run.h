#pragma once
// Runs the program on the in-memory machine with a queue of scripted keys.
#include <string>

#include "console/console.h"
#include "gear/ruota.h"
#include "platform/memory_machine.h"

namespace ruota {

// A whole run: the machine, the console on it and the program's RUOTA.
struct ScriptedRun {
  MemoryMachine machine;
  Console console{machine};
  RUOTA ruota;
};

// Runs the program from its start until it ends or waits for a key when none is left.
void run_scripted(ScriptedRun& run);

}  // namespace ruota
