#pragma once
#include "screen_base/screen.h"

namespace ruota {

// The calculation screens, one per quantity to compute.
Screen MSG1(Session& s);  // number of teeth
Screen MSG2(Session& s);  // module
Screen MSG3(Session& s);  // circular pitch
Screen MSG4(Session& s);  // outside diameter
Screen MSG5(Session& s);  // pitch diameter

}  // namespace ruota
