#include "script/batch.h"

#include <memory>
#include <string>

#include "script/json_report.h"
#include "script/key_script.h"
#include "script/script_output.h"
#include "script/script_run.h"

namespace ruota {

namespace {

constexpr std::size_t kFlushAt = 1 << 16;  // bytes of output held before they are written

// One run's text, or a bad line's, with its line end.
std::string result_of(ScriptedRun& run, const std::string& keys, long line, bool json, bool colours,
                      std::FILE* errors, bool& bad) {
  try {
    run.machine.queue(parse_key_script(keys));
  } catch (const UnknownKeyToken& e) {
    bad = true;
    if (json) return json_line_error(line, e.what()) + '\n';
    std::fprintf(errors, "ruota-script: line %ld: %s\n", line, e.what());
    return "\f\n";
  }
  run_scripted(run);
  if (json) return json_report(run) + '\n';
  return screen_listing(run.program.console().display(), colours) + "\f\n";
}

}  // namespace

BatchOutcome run_batch(std::istream& lines, std::FILE* out, std::FILE* errors, bool json,
                       bool colours) {
  BatchOutcome outcome;
  // One run's worth of memory, the screen included, made once and started afresh each line.
  auto run = std::make_unique<ScriptedRun>();
  run->program.console().paint_text(false);  // no one sees these screens; they are read as text
  std::string keys, pending;
  const auto write_pending = [&] {
    outcome.written =
        outcome.written && std::fwrite(pending.data(), 1, pending.size(), out) == pending.size();
    pending.clear();
  };
  while (std::getline(lines, keys)) {
    ++outcome.runs;
    if (outcome.runs > 1) run->restart();
    bool bad = false;
    pending += result_of(*run, keys, outcome.runs, json, colours, errors, bad);
    if (bad) ++outcome.bad_lines;
    if (pending.size() >= kFlushAt) write_pending();
    if (!outcome.written) break;
  }
  write_pending();
  outcome.written = std::fflush(out) == 0 && outcome.written;
  return outcome;
}

}  // namespace ruota
