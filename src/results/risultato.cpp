#include "results/risultato.h"

#include <span>
#include <string_view>

#include "help/help_screens.h"
#include "results/derived.h"
#include "results/table_text.h"
#include "screen_base/layout.h"
#include "screen_base/scegli.h"

namespace ruota {

namespace {

using namespace table;

void write_lines(Console& c, std::span<const std::string_view> lines) {
  for (std::string_view line : lines) c.SCRIVI_RIGA(line);
}

// T is set anew for each pairing, just before the row that prints it; an empty line between.
void speed_rows(Session& s) {
  for (const SpeedRow& row : kSpeedRows) {
    if (&row != &kSpeedRows.front()) s.con.SCRIVI_RIGA("");
    derive_revolutions(s.ruota, row.mm_per_minute);
    s.con.SCRIVI_FORMATO(s.ruota.FORMAT3, {row.pairing, row.metres_per_second, s.ruota.T});
  }
}

void draw_table(Session& s) {
  Console& c = s.con;
  const RUOTA& r = s.ruota;
  c.COLORE(kHeadingColour);
  c.POSIZIONA(14, 1);
  c.SCRIVI_RIGA(kRule);
  c.POSIZIONA(16, 1);
  c.SCRIVI_RIGA(kTitle);
  c.POSIZIONA(18, 1);
  c.SCRIVI_RIGA(kRule);
  write_lines(c, kValuesHeading);
  c.COLORE(kFigureColour);
  c.SCRIVI_FORMATO(r.FORMAT, {r.N, r.M, r.P, r.H, r.DE, r.DP, r.DI});
  c.COLORE(kHeadingColour);
  write_lines(c, kWidthsHeading);
  c.COLORE(kFigureColour);
  c.SCRIVI_FORMATO(r.FORMAT1, {"Ingranggi lavoranti raramente", r.L, "per denti fresati", r.S1});
  c.SCRIVI_RIGA("");
  c.SCRIVI_FORMATO(r.FORMAT1, {"Ingranggi normali di rinvio  ", r.L1, "per denti fusi", r.S});
  c.SCRIVI_RIGA("");
  c.SCRIVI_FORMATO(r.FORMAT1,
                   {"Ingranaggi per grande forza  ", r.L2, "denti riportati in ferro", r.S2});
  c.COLORE(kHeadingColour);
  write_lines(c, kSpeedsHeading);
  c.COLORE(kFigureColour);
  speed_rows(s);
  c.COLORE(kHeadingColour);
  write_lines(c, kTableEnd);
}

}  // namespace

Screen RISULTATO(Session& s) {
  Console& c = s.con;
  set_graphics_viewport(c, colour::black);  // the drawing's frame, if any, goes
  derive_table_quantities(s.ruota);
  s.ruota.FORMAT = kFormat;
  s.ruota.FORMAT1 = kFormat1;
  s.ruota.FORMAT3 = kFormat3;
  draw_table(s);

  const std::string key = SCEGLI(s, {"R", "D", "T", "Q", "H"});
  if (key == "D" || key == "T") {
    c.PULISCI_GRAFICO();
    c.PULISCI_TESTO();
    return key == "D" ? Screen::DISEGNO : Screen::RISULTATO;
  }
  if (key == "R") return Screen::DALLINIZIO;
  if (key == "Q") return Screen::USCITA;
  HELP2(s);
  return Screen::RISULTATO;
}

}  // namespace ruota
