// The floor and the two console routines every number passes through.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/format.h"
#include "console/number_parse.h"
#include "platform/memory/memory_machine.h"
#include "platform/text_layer.h"

namespace ruota::bench {
namespace {

// The floor every other figure is measured against: the whole 640 x 480 framebuffer blanked
// once, as fast as memory takes it.
void BM_ClearFramebuffer(benchmark::State& state) {
  auto display = std::make_unique<Display>();
  for (auto _ : state) {
    std::memset(display->pixels.data(), 0, display->pixels.size());
    benchmark::DoNotOptimize(display->pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(display->pixels.size()));
}
BENCHMARK(BM_ClearFramebuffer);

// PULISCI_SCHERMO on the graphics screen, after the whole screen was written over.
void BM_ClearScreen(benchmark::State& state) {
  MemoryMachine machine;
  Console con(machine);
  con.SCHERMO_GRAFICO();
  for (auto _ : state) {
    state.PauseTiming();
    for (int row = 1; row <= kGraphicsRows; ++row) {
      con.POSIZIONA(row, 1);
      con.SCRIVI_RIGA(std::string(kColumns - 1, '#'));
    }
    state.ResumeTiming();
    con.PULISCI_SCHERMO();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearScreen)->Iterations(2000);  // each one writes the screen over first

// The values row of the results table: its template and seven numbers.
constexpr const char* kValuesTemplate =
    "     ###     ##.##      ##.###   ##.##     ####.##      ####.##      ####.## ";

void BM_FormatValuesRow(benchmark::State& state) {
  const std::vector<FormatItem> items = {20.0f, 3.0f, 9.424778f, 6.0f, 65.1f, 60.0f, 52.98f};
  for (auto _ : state) {
    std::string line = format_line(kValuesTemplate, items);
    benchmark::DoNotOptimize(line.data());
  }
}
BENCHMARK(BM_FormatValuesRow);

// One SCRIVI_FORMATO call as the table makes it: the items built, the line formatted and written
// into the text layer.
void BM_ScriviFormatoValuesRow(benchmark::State& state) {
  MemoryMachine machine;
  Console con(machine);
  con.SCHERMO_GRAFICO();
  con.VISTA_TESTO(7, 55);
  for (auto _ : state) {
    con.POSIZIONA(24, 1);
    con.SCRIVI_FORMATO(kValuesTemplate, {20.0f, 3.0f, 9.424778f, 6.0f, 65.1f, 60.0f, 52.98f});
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScriviFormatoValuesRow);

// The number parser on the kinds of line a person types.
void BM_ParseNumber(benchmark::State& state, const char* line) {
  for (auto _ : state) {
    ParsedNumber parsed = parse_number(line);
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK_CAPTURE(BM_ParseNumber, whole, "20");
BENCHMARK_CAPTURE(BM_ParseNumber, decimals, "9.424778");
BENCHMARK_CAPTURE(BM_ParseNumber, exponent, "  -1.25D+03 ");
BENCHMARK_CAPTURE(BM_ParseNumber, refused, "1,5");

}  // namespace
}  // namespace ruota::bench

namespace ruota::bench {
namespace {

constexpr std::string_view kHeading =
    " CARATTERISTICHE DELLA RUOTA DENTATA CON ANGOLO DI PRESSIONE TRA I DENTI DI 20° ";

// One text row of 80 characters, the unit the screens are made of.
void BM_ScriviRiga80(benchmark::State& state) {
  MemoryMachine machine;
  Console con(machine);
  con.SCHERMO_GRAFICO();
  con.VISTA_TESTO(7, 55);
  for (auto _ : state) {
    con.POSIZIONA(16, 1);
    con.SCRIVI_RIGA(kHeading);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(BM_ScriviRiga80);

// The same 80 characters straight into the text layer, without the console.
void BM_PutCharacter80(benchmark::State& state) {
  auto display = std::make_unique<Display>();
  display->mode = ScreenMode::graphics;
  const std::u32string text =
      U" CARATTERISTICHE DELLA RUOTA DENTATA CON ANGOLO DI PRESSIONE TRA I DENTI DI 20° ";
  for (auto _ : state) {
    int column = 1;
    for (char32_t ch : text) put_character(*display, 16, column++, ch, 11, 0);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(BM_PutCharacter80);

}  // namespace
}  // namespace ruota::bench
