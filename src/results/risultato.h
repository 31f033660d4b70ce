#pragma once
#include "screen_base/screen.h"

namespace ruota {

// The results table: derives the remaining quantities and prints them, then waits for R, D, T,
// Q or H.
Screen RISULTATO(Session& s);

}  // namespace ruota
