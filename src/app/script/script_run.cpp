#include "script/script_run.h"

#include "shell/dispatch.h"

namespace ruota {

void run_scripted(ScriptedRun& run) {
  Session session{run.console, run.ruota};
  run_program(session);
}

}  // namespace ruota
