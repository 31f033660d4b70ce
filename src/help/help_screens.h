#pragma once
#include "screen_base/screen.h"

namespace ruota {

// The help screens: called, shown until any key, then the text viewport is cleared and they
// return to their caller.
void HELP(Session& s);   // main menu: the five quantities
void HELP1(Session& s);  // calculation screens: why two known values
void HELP2(Session& s);  // results table and the standard modules
void HELP3(Session& s);  // tooth drawing

}  // namespace ruota
