#pragma once
// ruota-script --identify, --check and --mate: the answer on standard output, or one line on
// standard error and nothing else written.
#include "script/script_options.h"

namespace ruota {

// The exit status: 0 answered, 1 the output could not be written, 2 a bad request (with
// --batch: on any line; the other lines are still answered).
int run_workshop(const ScriptOptions& options);

}  // namespace ruota
