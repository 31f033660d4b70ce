#include "drawing/disegno.h"

#include "shell/placeholder.h"

namespace ruota {

Screen DISEGNO(Session& s) { return not_built_yet(s, "Disegno del dente"); }

}  // namespace ruota
