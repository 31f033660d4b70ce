#include "program/program.h"

#include "calculation/calculation_screens.h"
#include "drawing/disegno.h"
#include "results/risultato.h"
#include "shell/main_menu.h"
#include "shell/uscita.h"

namespace ruota {

Screen show_screen(Screen screen, Session& s) {
  switch (screen) {
    case Screen::DALLINIZIO:
      return DALLINIZIO(s);
    case Screen::MAINPROG:
      return MAINPROG(s);
    case Screen::MSG1:
      return MSG1(s);
    case Screen::MSG2:
      return MSG2(s);
    case Screen::MSG3:
      return MSG3(s);
    case Screen::MSG4:
      return MSG4(s);
    case Screen::MSG5:
      return MSG5(s);
    case Screen::RISULTATO:
      return RISULTATO(s);
    case Screen::DISEGNO:
      return DISEGNO(s);
    case Screen::USCITA:
      return USCITA(s);
    case Screen::END:
      break;
  }
  return Screen::END;
}

RunEnd Program::run() {
  try {
    for (Screen screen = Screen::DALLINIZIO; screen != Screen::END;) {
      session_.showing.screen = screen;
      screen = show_screen(screen, session_);
    }
  } catch (const MachineStopped& stop) {
    // The window was closed, the scripted keys ran out, or Ctrl+Break ended the program.
    return stop.why;
  }
  return RunEnd::program_ended;
}

}  // namespace ruota
