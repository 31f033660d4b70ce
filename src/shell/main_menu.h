#pragma once
#include "screen_base/screen.h"

namespace ruota {

// Start-up: resets RUOTA, switches to the graphics screen, draws the frame and the command bar;
// continues into the main menu.
Screen DALLINIZIO(Session& s);
// The main menu: the five quantities that can be computed.
Screen MAINPROG(Session& s);

}  // namespace ruota
