#include "script/batch.h"

#include <memory>
#include <string>

#include "platform/safe_text.h"
#include "script/json_report.h"
#include "script/key_lines.h"
#include "script/script_output.h"
#include "script/script_run.h"

namespace ruota {

namespace {

constexpr std::size_t kFlushAt = 1 << 16;  // bytes of output held before they are written

// A bad line's text: its error as JSON, or on `errors` and an empty page.
std::string refusal(const std::string& why, long line, bool json, std::FILE* errors) {
  const std::string error = safe_text(why);
  if (json) return json_line_error(line, error) + '\n';
  std::fprintf(errors, "ruota-script: line %ld: %s\n", line, error.c_str());
  return "\f\n";
}

}  // namespace

BatchOutcome run_batch(int input, std::FILE* out, std::FILE* errors, bool json, bool colours) {
  return run_batch(input, out, errors, json, [json, colours](ScriptedRun& run) -> LineAnswer {
    if (json) return {json_report(run) + '\n', {}};
    return {screen_listing(run.program.console().display(), colours) + "\f\n", {}};
  });
}

BatchOutcome run_batch(int input, std::FILE* out, std::FILE* errors, bool json,
                       const RunAnswer& answer) {
  BatchOutcome outcome;
  // One run's worth of memory, the screen included, made once and started afresh each line.
  auto run = std::make_unique<ScriptedRun>();
  run->program.console().paint_text(false);  // no one sees these screens; they are read as text
  KeyLines lines(input);
  KeyLines::Line keys;
  std::string pending;
  const auto write_pending = [&] {
    outcome.written = outcome.written &&
                      std::fwrite(pending.data(), 1, pending.size(), out) == pending.size() &&
                      std::fflush(out) == 0;
    pending.clear();
  };
  for (;;) {
    // Whether a read fills its buffer or not, it may wait: a client that writes its lines and
    // waits for their answers gets them first.
    if (!pending.empty() && !lines.line_at_hand()) write_pending();
    if (!outcome.written) break;
    const KeyLines::Got got = lines.next(keys);
    if (got == KeyLines::Got::end) break;
    if (got == KeyLines::Got::read_error) {
      outcome.read_error = keys.error;
      break;
    }
    ++outcome.runs;
    if (outcome.runs > 1) run->restart();
    std::string why = keys.error;
    if (got != KeyLines::Got::bad_line) {
      run->machine.queue(std::move(keys.steps));
      run_scripted(*run);
      LineAnswer a = answer(*run);
      why = std::move(a.error);
      if (why.empty()) pending += a.text;
    }
    if (got == KeyLines::Got::bad_line || !why.empty()) {
      ++outcome.bad_lines;
      pending += refusal(why, outcome.runs, json, errors);
    }
    if (pending.size() >= kFlushAt) write_pending();
  }
  write_pending();
  return outcome;
}

}  // namespace ruota
