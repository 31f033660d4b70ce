#include "shell/placeholder.h"

#include "shell/scegli.h"

namespace ruota {

Screen not_built_yet(Session& s, std::string_view what) {
  s.con.PULISCI_TESTO();
  s.con.COLORE(14);
  s.con.POSIZIONA(9, 15);
  s.con.SCRIVI_RIGA(std::string(what) + ": non ancora realizzato.");
  s.con.POSIZIONA(11, 15);
  s.con.SCRIVI_RIGA("R ricomincia, Q esce.");
  return SCEGLI(s, {"R", "Q"}) == "R" ? Screen::DALLINIZIO : Screen::USCITA;
}

}  // namespace ruota
