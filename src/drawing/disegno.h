#pragma once
#include "screen_base/screen.h"

namespace ruota {

// The tooth drawing: a fixed picture of one tooth with eight computed values written on it.
Screen DISEGNO(Session& s);

}  // namespace ruota
