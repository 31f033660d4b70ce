#pragma once
// What ruota-script writes about a stopped run: the screen as text and the status line.
#include <string>

#include "platform/display.h"
#include "program/program.h"

namespace ruota {

// The rows of the screen, one line each; with `colours`, then a line "--" and the colour rows.
std::string screen_listing(const Display& display, bool colours);

// "key", "number" or "ended": what the program was doing when the run stopped.
const char* state_name(Activity activity);

// "screen=graphics|text beeps=N state=key|number|ended", without a line end.
std::string status_line(const Display& display, int beeps, Activity activity);

}  // namespace ruota
