#include "shell/main_menu.h"

#include "help/help_screens.h"
#include "screen_base/layout.h"
#include "screen_base/scegli.h"

namespace ruota {

namespace {

constexpr std::string_view kStars = "**************************************************";

}  // namespace

Screen DALLINIZIO(Session& s) {
  s.con.SCHERMO_TESTO();
  s.ruota.reset();
  s.con.PULISCI_SCHERMO();
  return Screen::MAINPROG;
}

Screen MAINPROG(Session& s) {
  Console& con = s.con;
  con.SCHERMO_GRAFICO();
  con.PULISCI_SCHERMO();

  con.COLORE(colour::light_red);
  write_at(con, 1, 16, kStars);
  write_at(con, 3, 16, "*  PROCEDURA PER IL CALCOLO DELLA RUOTA DENTATA  *");
  write_at(con, 5, 16, kStars);
  write_at(con, 58, 2,
           "<D=Disegno>  <T=Tabella calcoli>  <R=Ripete il calcolo>     <H=Help> <Q=Quit>");

  con.COLORE(colour::yellow);
  write_at(con, 9, 18, "Vuoi calcolare :");
  write_at(con, 10, 18, "----------------");
  write_at(con, 12, 18, "1 - Il N° DEI DENTI  ");
  write_at(con, 14, 18, "2 - Il MODULO           ");
  write_at(con, 16, 18, "3 - Il PASSO in mm  ");
  write_at(con, 18, 18, "4 - Il DIAMETRO della circonferenza esterna ");
  write_at(con, 20, 18, "5 - Il DIAMETRO della circonferenza primitiva  ");
  write_at(con, 24, 18, "Scegli  1 - 5");
  write_at(con, 25, 18, "-------------");

  set_text_viewport(con);

  const std::string key = SCEGLI(s, {"1", "2", "3", "4", "5", "R", "Q", "H"});
  if (key >= "1" && key <= "5") {
    con.PULISCI_TESTO();
    constexpr Screen kCalculation[] = {Screen::MSG1, Screen::MSG2, Screen::MSG3, Screen::MSG4,
                                       Screen::MSG5};
    return kCalculation[key[0] - '1'];
  }
  if (key == "R") return Screen::DALLINIZIO;
  if (key == "Q") return Screen::USCITA;
  HELP(s);
  return Screen::DALLINIZIO;
}

}  // namespace ruota
