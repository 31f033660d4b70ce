/*
 * Shows the tooth drawing with its measurements over it, then turns a key into the screen to go to
 * next. The text rows are blanked and the graphics viewport set before anything is drawn, and the
 * labels go on last, over the picture. D and the help path both return this same screen, so the
 * whole picture is drawn again.
 */
#include "drawing/disegno.h"

#include <string>

#include "drawing/tooth_picture.h"
#include "help/help_screens.h"
#include "screen_base/layout.h"
#include "screen_base/scegli.h"

namespace ruota {

namespace {

// Each value two rows below its label, over the line or arc it labels.
void write_labels_and_values(Console& con, const RUOTA& r) {
  con.COLORE(colour::light_cyan);
  write_at(con, 9, 20, "TUTTE LE MISURE SONO ESPRESSE IN MILLIMETRI");
  con.COLORE(colour::yellow);
  write_at(con, 30, 23, "Circonf. Primitiva");
  format_at(con, 32, 29, "###.##", {r.DP});
  write_at(con, 13, 15, "Circonf. Esterna");
  format_at(con, 15, 20, "###.##", {r.DE});
  write_at(con, 21, 45, "Altezza del dente");
  format_at(con, 23, 50, "##.##", {r.H});
  write_at(con, 36, 48, "Larghezza del dente");
  format_at(con, 38, 50, "\\\\##.##\\ \\##.##", {"da ", r.L, " a ", r.L2});
  write_at(con, 39, 23, "Spessore del dente");
  // The two-wide text fields cut "da " to "da" and " a " to " a"; the number's own padding
  // supplies the gap: 5 and 7.5 give "da 5.00 a 7.50".
  format_at(con, 41, 25, "\\\\##.##\\\\##.##", {"da ", r.S2, " a ", r.S1});
  write_at(con, 45, 25, "Circonf. Interna");
  format_at(con, 47, 29, "###.##", {r.DI});
}

}  // namespace

Screen DISEGNO(Session& s) {
  Console& con = s.con;
  con.PULISCI_TESTO();
  set_graphics_viewport(con, colour::yellow);
  set_picture_references(s.ruota);
  draw_tooth_picture(con, s.ruota);
  write_labels_and_values(con, s.ruota);

  const std::string key = SCEGLI(s, {"R", "D", "T", "Q", "H"});
  if (key == "R") return Screen::DALLINIZIO;
  if (key == "D") return Screen::DISEGNO;
  if (key == "T") {
    con.PULISCI_GRAFICO();
    return Screen::RISULTATO;
  }
  if (key == "Q") return Screen::USCITA;
  // Whatever matched none of the tests above, H included, ends up here.
  HELP3(s);
  return Screen::DISEGNO;
}

}  // namespace ruota
