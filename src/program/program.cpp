#include "program/program.h"

#include <cstddef>
#include <iterator>

#include "calculation/calculation_screens.h"
#include "drawing/disegno.h"
#include "results/risultato.h"
#include "shell/main_menu.h"
#include "shell/uscita.h"

namespace ruota {

namespace {

using ScreenRoutine = Screen (*)(Session&);

// Every screen's routine, in the order of Screen; END has none.
constexpr ScreenRoutine kRoutines[] = {DALLINIZIO, MAINPROG, MSG1,      MSG2,    MSG3,
                                       MSG4,       MSG5,     RISULTATO, DISEGNO, USCITA};
static_assert(std::size(kRoutines) == static_cast<std::size_t>(Screen::END));

}  // namespace

Screen show_screen(Screen screen, Session& s) {
  const auto i = static_cast<std::size_t>(screen);
  return i < std::size(kRoutines) ? kRoutines[i](s) : Screen::END;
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
