#include "help/help_screens.h"

#include "help/calculation_help_text.h"
#include "help/drawing_help_text.h"
#include "help/menu_help_text.h"
#include "help/results_help_text.h"

namespace ruota {

namespace {

// Every help screen alike: its rows from the viewport's first down, one line each, then any key
// at all, which is discarded; the viewport is left blank for the caller to draw itself again.
void show_help(Session& s, Help help, const HelpText& text) {
  Console& con = s.con;
  s.showing.help = help;
  con.PULISCI_TESTO();
  con.COLORE(kHelpColour);
  int colour = kHelpColour;
  auto listed = text.rows.begin();
  for (int row = con.text_viewport_first_row(); row <= text.last_row; ++row) {
    HelpRow line{row, ""};
    if (listed != text.rows.end() && listed->row == row) line = *listed++;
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
