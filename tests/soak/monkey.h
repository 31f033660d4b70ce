#pragma once
// The key monkey: a long seeded stream of keys through the in-memory program, one key per key
// wait, with the invariants checked on the screen and on RUOTA before every key. When the
// program ends (Q), a new run starts with a new console and a new RUOTA and the stream goes on.
#include <cstdint>
#include <functional>
#include <string>

#include "console/console.h"
#include "gear/ruota.h"

namespace ruota::soak {

struct MonkeyReport {
  long keys = 0;          // keys typed
  long runs = 0;          // program runs started
  long main_menus = 0;    // key waits on the main menu
  long tables = 0;        // key waits on a results table, values checked
  long calculations = 0;  // tables checked against the values typed
  std::string failure;    // the first invariant broken, with where and how; empty if none
};

// Called before each key, for tests of the monkey itself: it may break what the monkey checks.
using Sabotage = std::function<void(Console&, RUOTA&)>;

MonkeyReport run_key_monkey(std::uint64_t seed, long keys, const Sabotage& sabotage = {});

}  // namespace ruota::soak
