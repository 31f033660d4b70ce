#include "results/risultato.h"

#include "shell/placeholder.h"

namespace ruota {

Screen RISULTATO(Session& s) { return not_built_yet(s, "Tabella dei risultati"); }

}  // namespace ruota
