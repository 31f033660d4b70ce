#pragma once
// The program itself, on any machine: its console, its RUOTA and the loop through the screens.
// Every host (the window, ruota-script, the tests, the benchmarks) makes one and runs it; this
// is the only code that knows every screen.
#include "console/console.h"
#include "gear/ruota.h"
#include "platform/machine.h"
#include "screen_base/screen.h"

namespace ruota {

// Shows one screen and returns the one that follows it.
Screen show_screen(Screen screen, Session& session);

// How a run ended: `program_ended` when it reached its end (the exit screen, or the break key
// and the key after it), otherwise why the machine stopped it.
using RunEnd = MachineStopped::Why;

// What the program was doing when a run stopped, told from what crossed the machine's seam: how
// the run ended, and whether the last picture presented had a typing cursor.
enum class Activity { waiting_for_key, typing_number, ended };
inline Activity activity_at_stop(RunEnd end, bool typing_cursor_shown) {
  if (end == RunEnd::program_ended) return Activity::ended;
  return typing_cursor_shown ? Activity::typing_number : Activity::waiting_for_key;
}

class Program {
 public:
  explicit Program(Machine& machine) : console_(machine) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Runs from DALLINIZIO until the program ends or its machine stops.
  RunEnd run();
  // As just made, for another run on the same machine, without making the screen anew.
  void restart() {
    console_.restart();
    ruota_.reset();
    session_.showing = {};
  }

  Console& console() { return console_; }
  const Console& console() const { return console_; }
  RUOTA& ruota() { return ruota_; }
  const RUOTA& ruota() const { return ruota_; }
  Session& session() { return session_; }
  // The screen shown, or the help screen open over it; when a run has stopped, where it stopped.
  const Showing& showing() const { return session_.showing; }

 private:
  Console console_;
  RUOTA ruota_;
  Session session_{console_, ruota_};
};

}  // namespace ruota
