// The workshop's answers in process, as ruota-script --json writes them: identify from a
// reading, check and mate a computed wheel (the key script's run not counted).
#include <benchmark/benchmark.h>

#include "results/mate_table.h"
#include "script/workshop_report.h"

namespace {

// Times identify_answer and wheel_answer on fixed requests that differ in kind and, in one case,
// in added span readings. This wheel is built once, at static initialisation, so its cost stays
// outside the timed loops; check and mate pass it on, while identify gets the request without it.
const ruota::RUOTA kWheel = ruota::mate_table_wheel(2, 20, false);

ruota::WorkshopRequest request(ruota::WorkshopRequest::Kind kind) {
  ruota::WorkshopRequest r;
  r.kind = kind;
  r.teeth = 20;
  r.outside = 44.1;
  r.mate_teeth = 40;
  return r;
}

void BM_Identify(benchmark::State& state) {
  const ruota::WorkshopRequest r = request(ruota::WorkshopRequest::Kind::identify);
  for (auto _ : state) benchmark::DoNotOptimize(ruota::identify_answer(r, true));
}
BENCHMARK(BM_Identify);

void BM_IdentifyWithSpans(benchmark::State& state) {
  ruota::WorkshopRequest r = request(ruota::WorkshopRequest::Kind::identify);
  r.span_teeth = 3;
  r.span_length = 15.321;
  // 21.225 - 15.321 = 5.904, which is pi x 2 x cos 20°, the base pitch at module 2: the second
  // span takes in one tooth more.
  r.next_span_length = 21.225;
  for (auto _ : state) benchmark::DoNotOptimize(ruota::identify_answer(r, true));
}
BENCHMARK(BM_IdentifyWithSpans);

// Every reading at once, on a shifted wheel (m 3, z 24, x 0.4): tip, spans and pins, at the three
// angles and both racks.
void BM_IdentifyWithSpansAndPins(benchmark::State& state) {
  ruota::WorkshopRequest r = request(ruota::WorkshopRequest::Kind::identify);
  r.teeth = 24;
  r.outside = 80.4;
  r.span_teeth = 4;
  r.span_length = 32.83;
  r.next_span_length = 41.69;
  r.pin_diameter = 5.184;
  r.measured_pins = 81.11;
  for (auto _ : state) benchmark::DoNotOptimize(ruota::identify_answer(r, true));
}
BENCHMARK(BM_IdentifyWithSpansAndPins);

void BM_Check(benchmark::State& state) {
  const ruota::WorkshopRequest r = request(ruota::WorkshopRequest::Kind::check);
  for (auto _ : state) benchmark::DoNotOptimize(ruota::wheel_answer(r, {}, &kWheel, true));
}
BENCHMARK(BM_Check);

// A shifted pinion named by its flags: m 2, z 12, x +0.3.
void BM_CheckShiftedPinion(benchmark::State& state) {
  const ruota::WorkshopRequest r = request(ruota::WorkshopRequest::Kind::check);
  ruota::WheelOptions wheel;
  wheel.teeth = 12;
  wheel.module = 2;
  wheel.shift = 0.3;
  for (auto _ : state) benchmark::DoNotOptimize(ruota::wheel_answer(r, wheel, nullptr, true));
}
BENCHMARK(BM_CheckShiftedPinion);

// An undercut pinion, whose form circle is found on the generated root: m 2, z 10.
void BM_CheckUndercutPinion(benchmark::State& state) {
  const ruota::WorkshopRequest r = request(ruota::WorkshopRequest::Kind::check);
  ruota::WheelOptions wheel;
  wheel.teeth = 10;
  wheel.module = 2;
  for (auto _ : state) benchmark::DoNotOptimize(ruota::wheel_answer(r, wheel, nullptr, true));
}
BENCHMARK(BM_CheckUndercutPinion);

void BM_Mate(benchmark::State& state) {
  const ruota::WorkshopRequest r = request(ruota::WorkshopRequest::Kind::mate);
  for (auto _ : state) benchmark::DoNotOptimize(ruota::wheel_answer(r, {}, &kWheel, true));
}
BENCHMARK(BM_Mate);

// A shifted pair at a centre distance, the sum shared by balanced sliding: m 3, z 12/24 at
// 56.5 mm, found by the scan and the halving of pair.h's balanced_shift.
void BM_MateAtCentre(benchmark::State& state) {
  ruota::WorkshopRequest r = request(ruota::WorkshopRequest::Kind::mate);
  r.mate_teeth = 24;
  r.centre = 56.5;
  ruota::WheelOptions wheel;
  wheel.teeth = 12;
  wheel.module = 3;
  for (auto _ : state) benchmark::DoNotOptimize(ruota::wheel_answer(r, wheel, nullptr, true));
}
BENCHMARK(BM_MateAtCentre);

// The same pair with the shifts given: the working angle by inverse_inv alone.
void BM_MateShifted(benchmark::State& state) {
  ruota::WorkshopRequest r = request(ruota::WorkshopRequest::Kind::mate);
  r.mate_teeth = 24;
  r.mate_shift = 0.36;
  ruota::WheelOptions wheel;
  wheel.teeth = 12;
  wheel.module = 3;
  wheel.shift = 0.6;
  wheel.shift_given = true;
  for (auto _ : state) benchmark::DoNotOptimize(ruota::wheel_answer(r, wheel, nullptr, true));
}
BENCHMARK(BM_MateShifted);

}  // namespace
