#include "help/help_screens.h"

namespace ruota {

namespace {

void placeholder(Session& s) {
  s.con.PULISCI_TESTO();
  s.con.COLORE(14);
  s.con.POSIZIONA(9, 15);
  s.con.SCRIVI_RIGA("Aiuto: non ancora realizzato. Premere un tasto.");
  s.con.next_key();
  s.con.PULISCI_TESTO();
}

}  // namespace

void HELP(Session& s) { placeholder(s); }
void HELP1(Session& s) { placeholder(s); }
void HELP2(Session& s) { placeholder(s); }
void HELP3(Session& s) { placeholder(s); }

}  // namespace ruota
