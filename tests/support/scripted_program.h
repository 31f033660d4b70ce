#pragma once
// A whole program on the in-memory machine, for screen tests: queue keys, run, read the screen.
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen_text.h"
#include "script/key_script.h"
#include "script/script_run.h"

namespace ruota::testing {

class ScriptedProgram {
 public:
  // Queues each character of `keys` as one key (UTF-8 aware).
  ScriptedProgram& type(std::string_view keys) {
    run_.machine.type_text(keys);
    return *this;
  }
  // Queues keys in ruota-script's syntax: "313{Enter}20{Enter}", "{F1}", "{Wait 2}".
  ScriptedProgram& keys(std::string_view script) {
    run_.machine.queue(parse_key_script(script));
    return *this;
  }
  ScriptedProgram& key(const Key& k) {
    run_.machine.type(k);
    return *this;
  }
  ScriptedProgram& pause(int seconds) {
    run_.machine.pause(seconds);
    return *this;
  }
  // Runs from the start until the program ends or waits for a key when none is left.
  ScriptedProgram& run() {
    run_scripted(run_);
    return *this;
  }

  std::string row(int r) const { return screen_row(display(), r); }
  std::string colours(int r) const { return colour_row(display(), r); }
  std::vector<std::string> rows() const { return screen_rows(display()); }
  const Display& display() const { return run_.program.console().display(); }
  const Console& console() const { return run_.program.console(); }
  const RUOTA& ruota() const { return run_.program.ruota(); }
  Activity activity() const { return run_.activity(); }
  const MemoryMachine& machine() const { return run_.machine; }
  int beeps() const { return run_.machine.beeps(); }

 private:
  ScriptedRun run_;
};

}  // namespace ruota::testing
