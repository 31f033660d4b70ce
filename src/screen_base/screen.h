#pragma once
// The screens of the program and what each one is given. A screen draws itself, waits for its
// key and returns the screen to show next; only the help screens are called and return.
#include "console/console.h"
#include "gear/ruota.h"

namespace ruota {

enum class Screen {
  DALLINIZIO,  // start-up, continues into the main menu
  MAINPROG,    // main menu
  // The calculation screens, one per quantity to compute.
  MSG1,
  MSG2,
  MSG3,
  MSG4,
  MSG5,
  RISULTATO,  // results table
  DISEGNO,    // tooth drawing
  USCITA,     // exit screen
  END,        // the program has ended
};

// The help screens, each called over the screen it explains.
enum class Help { none, HELP, HELP1, HELP2, HELP3 };

// Where the program is: the screen shown and the help screen open over it, if any.
struct Showing {
  Screen screen = Screen::DALLINIZIO;
  Help help = Help::none;
  bool operator==(const Showing&) const = default;
};

struct Session {
  Console& con;
  RUOTA& ruota;
  Showing showing{};  // kept up to date by the loop and the help screens
};

}  // namespace ruota
