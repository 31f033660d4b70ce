#pragma once
// The program on the in-memory machine (or a test's own machine), for tests that show one
// screen at a time as the loop does, or run the whole loop, and then look at what is left.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/memory/memory_machine.h"
#include "platform/screen_text.h"
#include "program/program.h"
#include "script/key_script.h"

namespace ruota::testing {

template <class MachineType = MemoryMachine>
struct Bench {
  MachineType machine;
  Program program{machine};
  Console& con = program.console();
  RUOTA& ruota = program.ruota();
  Session& s = program.session();

  // On the heap: a display is too big to keep several on the stack.
  static std::unique_ptr<Bench> with_keys(std::string_view script) {
    auto bench = std::make_unique<Bench>();
    bench->keys(script);
    return bench;
  }
  // Queues keys in ruota-script's syntax.
  void keys(std::string_view script) { machine.queue(parse_key_script(script)); }
  // Shows `screen` through the loop's own step; nothing when it was left waiting for a key.
  std::optional<Screen> show(Screen screen) {
    try {
      return show_screen(screen, s);
    } catch (const MachineStopped&) {
      return std::nullopt;
    }
  }
  std::string row(int r) const { return screen_row(con.display(), r); }
};

}  // namespace ruota::testing
