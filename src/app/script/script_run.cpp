#include "script/script_run.h"

namespace ruota {

void run_scripted(ScriptedRun& run) {
  run.end = run.program.run();
}

}  // namespace ruota
