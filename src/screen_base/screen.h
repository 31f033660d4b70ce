#pragma once
// The screens of the program and what each one is given. A screen draws itself, waits for its
// key and returns the screen to show next; only the help screens are called and return.
#include "console/console.h"
#include "gear/ruota.h"

namespace ruota {

enum class Screen {
  DALLINIZIO,  // start-up, continues into the main menu
  MAINPROG,    // main menu
  MSG1,
  MSG2,
  MSG3,
  MSG4,
  MSG5,       // calculation screens
  RISULTATO,  // results table
  DISEGNO,    // tooth drawing
  USCITA,     // exit screen
  END,        // the program has ended
};

struct Session {
  Console& con;
  RUOTA& ruota;
};

}  // namespace ruota
