/*
 * Runs the program held in a ScriptedRun, leaving in its end field what activity() reads
 * afterwards, and maps what is showing to a routine name.
 */
#include "script/script_run.h"

namespace ruota {

void run_scripted(ScriptedRun& run) {
  run.end = run.program.run();
}

const char* screen_name(const Showing& showing) {
  // Help is looked at first: with HELP2 open over MSG3 the answer is "HELP2", and only Help::none
  // goes on to the screen.
  switch (showing.help) {
    case Help::HELP:
      return "HELP";
    case Help::HELP1:
      return "HELP1";
    case Help::HELP2:
      return "HELP2";
    case Help::HELP3:
      return "HELP3";
    case Help::none:
      break;
  }
  switch (showing.screen) {
    case Screen::DALLINIZIO:
      return "DALLINIZIO";
    case Screen::MAINPROG:
      return "MAINPROG";
    case Screen::MSG1:
      return "MSG1";
    case Screen::MSG2:
      return "MSG2";
    case Screen::MSG3:
      return "MSG3";
    case Screen::MSG4:
      return "MSG4";
    case Screen::MSG5:
      return "MSG5";
    case Screen::RISULTATO:
      return "RISULTATO";
    case Screen::DISEGNO:
      return "DISEGNO";
    case Screen::USCITA:
    case Screen::END:  // the loop never shows END: the run ended in the exit screen
      break;
  }
  return "USCITA";
}

}  // namespace ruota
