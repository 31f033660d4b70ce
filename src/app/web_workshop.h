#pragma once
// The page's workshop panel: the answers of ruota-script --identify, --check and --mate --json,
// made by the same code from the wheel the program on the page has just computed.
#include "gear/ruota.h"

namespace ruota::web_workshop {

// The program whose wheel the panel reads; set before each run.
void read_wheel_of(const RUOTA* ruota);

}  // namespace ruota::web_workshop
