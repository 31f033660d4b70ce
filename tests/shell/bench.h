#pragma once
// One screen at a time, without the dispatch loop: a machine, its console and a RUOTA.
#include <memory>
#include <string_view>

#include "console/console.h"
#include "gear/ruota.h"
#include "platform/memory_machine.h"
#include "script/key_script.h"
#include "shell/screen.h"

namespace ruota::testing {

template <class MachineType = MemoryMachine>
struct Bench {
  MachineType machine;
  Console con{machine};
  RUOTA ruota;
  Session s{con, ruota};

  // On the heap: a display is too big to keep several on the stack.
  static std::unique_ptr<Bench> with_keys(std::string_view script) {
    auto bench = std::make_unique<Bench>();
    bench->machine.queue(parse_key_script(script));
    return bench;
  }
};

}  // namespace ruota::testing
