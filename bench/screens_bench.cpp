// Whole screens through the in-memory machine, one key per key wait as a person types them.
// Each iteration is exactly one pass of the repeated keys, ending when the program waits again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "cycle_machine.h"
#include "program/program.h"
#include "script/key_script.h"

namespace ruota::bench {
namespace {

std::vector<Key> keys_of(std::string_view script) {
  std::vector<Key> out;
  for (const ScriptStep& step : parse_key_script(script))
    if (!step.key.empty()) out.push_back(step.key);
  return out;
}

// Runs the program: the first keys once, untimed; then `repeated` once per iteration.
void run_passes(benchmark::State& state, std::string_view first, std::string_view repeated) {
  CycleMachine machine(keys_of(first), keys_of(repeated), [&] { return state.KeepRunning(); });
  auto program = std::make_unique<Program>(machine);
  program->run();
  state.counters["presents/iter"] =
      benchmark::Counter(double(machine.presents()), benchmark::Counter::kAvgIterations);
  state.counters["beeps"] = double(machine.beeps());
}

// From the key R on a finished results table, through the start-up, the main menu, the outside
// diameter's screen, method 1 (module and number of teeth) and the two values, to the next
// finished table.
void BM_WholeCalculation(benchmark::State& state) {
  run_passes(state, "413{Enter}20{Enter}", "r413{Enter}20{Enter}");
}
BENCHMARK(BM_WholeCalculation);

// The start-up and the main menu alone: R on the main menu.
void BM_StartUp(benchmark::State& state) {
  run_passes(state, "", "r");
}
BENCHMARK(BM_StartUp);

// The results table alone: T on the table clears both viewports and draws it again.
void BM_ResultsTable(benchmark::State& state) {
  run_passes(state, "413{Enter}20{Enter}", "t");
}
BENCHMARK(BM_ResultsTable);

// The tooth drawing alone: D on the drawing draws it again from its start.
void BM_ToothDrawing(benchmark::State& state) {
  run_passes(state, "413{Enter}20{Enter}d", "d");
}
BENCHMARK(BM_ToothDrawing);

// A refused key on the main menu: the key wait and the beep, nothing drawn.
void BM_RefusedKey(benchmark::State& state) {
  run_passes(state, "", "x");
}
BENCHMARK(BM_RefusedKey);

}  // namespace
}  // namespace ruota::bench

BENCHMARK_MAIN();
