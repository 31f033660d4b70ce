#include "help/help_screens.h"

#include <span>

#include "help/calculation_help_text.h"
#include "help/drawing_help_text.h"
#include "help/menu_help_text.h"
#include "help/results_help_text.h"

namespace ruota {

namespace {

// Every help screen alike: its lines from row 7 down, then any key at all, which is discarded;
// the viewport is left blank for the caller to draw itself again.
void show_help(Session& s, Help help, std::span<const HelpLine> lines) {
  Console& con = s.con;
  s.showing.help = help;
  con.PULISCI_TESTO();
  con.COLORE(kHelpColour);
  int colour = kHelpColour;
  for (const HelpLine& line : lines) {
    if (line.colour != colour) con.COLORE(colour = line.colour);
    con.SCRIVI_RIGA(line.text);
  }
  con.next_key();
  s.showing.help = Help::none;
  con.PULISCI_TESTO();
}

}  // namespace

void HELP(Session& s) {
  show_help(s, Help::HELP, kMenuHelp);
}
void HELP1(Session& s) {
  show_help(s, Help::HELP1, kCalculationHelp);
}
void HELP2(Session& s) {
  show_help(s, Help::HELP2, kResultsHelp);
}
void HELP3(Session& s) {
  show_help(s, Help::HELP3, kDrawingHelp);
}

}  // namespace ruota
