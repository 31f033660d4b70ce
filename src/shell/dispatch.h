#pragma once
#include "shell/screen.h"

namespace ruota {

// Shows one screen and returns the one that follows it.
Screen show_screen(Screen screen, Session& session);

// Runs the program from DALLINIZIO until it ends or its machine stops.
void run_program(Session& session);

}  // namespace ruota
