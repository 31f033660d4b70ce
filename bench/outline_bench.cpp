// The wheel's outline as the rack cutter leaves it: a 200-tooth wheel's (module 2, ISO's rack,
// a bore), the geometry alone and with its two files, and an undercut 8-tooth pinion, whose
// involute's start is searched; the goal is under 5 ms and files under 1 MiB each. Then its
// sheet, the PDF of ruota-script --pdf, whose whole run tools/bench.sh times as well (the goal:
// under 20 ms).
#include <benchmark/benchmark.h>

#include "script/sheet_run.h"
#include "workshop/outline.h"
#include "workshop/outline_files.h"
#include "workshop/pair_outline.h"

namespace ruota::workshop::bench {
namespace {

// The outline takes the count and the module; its diameters come from the tooth.
Wheel wheel_of(int teeth, float module) {
  Wheel w;
  w.teeth = teeth;
  w.module = module;
  return w;
}

OutlineRequest with_bore() {
  OutlineRequest request;
  request.bore_mm = 40;
  return request;
}

void BM_Outline200(benchmark::State& state) {
  const Wheel w = wheel_of(200, 2);
  for (auto _ : state) benchmark::DoNotOptimize(wheel_outline(w, ToothForm{}, with_bore()));
}
BENCHMARK(BM_Outline200)->Unit(benchmark::kMicrosecond);

void BM_Outline200Files(benchmark::State& state) {
  const Wheel w = wheel_of(200, 2);
  std::size_t svg = 0, dxf = 0;
  for (auto _ : state) {
    const OrReason<Outline> got = wheel_outline(w, ToothForm{}, with_bore());
    const std::string s = svg_outline(*got);
    const std::string d = dxf_outline(*got);
    svg = s.size();
    dxf = d.size();
    benchmark::DoNotOptimize(s.data());
    benchmark::DoNotOptimize(d.data());
  }
  state.counters["svg_bytes"] = static_cast<double>(svg);
  state.counters["dxf_bytes"] = static_cast<double>(dxf);
}
BENCHMARK(BM_Outline200Files)->Unit(benchmark::kMicrosecond);

void BM_Sheet200(benchmark::State& state) {
  const Wheel w = wheel_of(200, 2);
  std::size_t pdf = 0;
  for (auto _ : state) {
    const OrReason<Outline> got = wheel_outline(w, kTableTooth, with_bore());
    const PdfBytesOrReason sheet = wheel_sheet_pdf(*got, SheetOptions{});
    pdf = sheet.pdf->size();
    benchmark::DoNotOptimize(sheet.pdf->data());
  }
  state.counters["pdf_bytes"] = static_cast<double>(pdf);
}
BENCHMARK(BM_Sheet200)->Unit(benchmark::kMicrosecond);
void BM_OutlineUndercut8(benchmark::State& state) {
  const Wheel w = wheel_of(8, 2);
  for (auto _ : state) benchmark::DoNotOptimize(wheel_outline(w, ToothForm{}, {}));
}
BENCHMARK(BM_OutlineUndercut8)->Unit(benchmark::kMicrosecond);

// A pair of 200 teeth in all, 40 and 160 of module 2 shifted +0.3 and -0.1, its tips
// shortened: both outlines, the mate turned, and the DXF of both.
void BM_Pair200Files(benchmark::State& state) {
  ToothForm tooth;
  tooth.shift = 0.3;
  MateRequest asked;
  asked.teeth = 160;
  asked.shift = -0.1;
  const Mate mate = mate_wheel(wheel_cut(40, 2, tooth).value(), tooth, asked).value();
  for (auto _ : state) {
    const OrReason<PairOutline> pair = pair_outline(mate, {}, 0.05);
    benchmark::DoNotOptimize(dxf_pair(*pair));
  }
}
BENCHMARK(BM_Pair200Files)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ruota::workshop::bench
