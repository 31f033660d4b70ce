#include "shell/uscita.h"

#include "platform/palette.h"
#include "screen_base/settings.h"

namespace ruota {

Screen USCITA(Session& s) {
  Console& con = s.con;
  con.SCHERMO_TESTO();

  con.COLORE(colour::black, colour::light_grey);
  constexpr std::string_view kTitle[] = {
      "                                      ", "              CALCOLO DEI             ",
      "                                      ", "               PARAMETRI              ",
      "                                      ", "         DI UNA RUOTA DENTATA         ",
      "            A DENTI DRITTI            ", "                                      ",
  };
  int row = 7;
  for (std::string_view line : kTitle) {
    con.POSIZIONA(row++, 21);
    con.SCRIVI_RIGA(line);
  }

  con.COLORE(colour::yellow + colour::blinking, colour::black);
  con.POSIZIONA(16, 17);
  con.SCRIVI_RIGA(settings::kCreditLine);
  con.POSIZIONA(17, 17);
  con.SCRIVI_RIGA(settings::kWebLine);

  con.ATTENDI(6);
  con.FINE();
  return Screen::END;
}

}  // namespace ruota
