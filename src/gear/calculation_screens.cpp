/*
 * Each calculation screen passes its session and its own Italian title to not_built_yet and
 * returns the Screen that call gives back.
 */
#include "gear/calculation_screens.h"

#include "shell/placeholder.h"

namespace ruota {

Screen MSG1(Session& s) { return not_built_yet(s, "Calcolo del numero dei denti"); }
Screen MSG2(Session& s) { return not_built_yet(s, "Calcolo del modulo"); }
Screen MSG3(Session& s) { return not_built_yet(s, "Calcolo del passo"); }
Screen MSG4(Session& s) { return not_built_yet(s, "Calcolo del diametro esterno"); }
Screen MSG5(Session& s) { return not_built_yet(s, "Calcolo del diametro primitivo"); }

}  // namespace ruota
