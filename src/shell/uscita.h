#pragma once
#include "screen_base/screen.h"

namespace ruota {

// The exit screen: a closing title on the text screen for six seconds or until a key; the end.
Screen USCITA(Session& s);

}  // namespace ruota
