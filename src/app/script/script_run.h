#pragma once
// Runs the program on the in-memory machine with a queue of scripted keys.
#include "platform/memory/memory_machine.h"
#include "program/program.h"

namespace ruota {

// A whole run: the machine and the program on it.
struct ScriptedRun {
  MemoryMachine machine;
  Program program{machine};
  RunEnd end = RunEnd::keys_used_up;  // once it has run

  // What the program was doing when the run stopped.
  Activity activity() const { return activity_at_stop(end, machine.typing_cursor().has_value()); }

  // As just made, for the next run: a fresh machine and program, the memory kept.
  void restart() {
    machine = MemoryMachine{};
    program.restart();
    end = RunEnd::keys_used_up;
  }
};

// Runs the program from its start until it ends or waits for a key when none is left.
void run_scripted(ScriptedRun& run);

// The name of the program's routine for the screen shown: DALLINIZIO, MAINPROG, MSG1 ... MSG5,
// RISULTATO, DISEGNO, USCITA; the help screen's (HELP, HELP1 ... HELP3) while one is open.
const char* screen_name(const Showing& showing);

}  // namespace ruota
