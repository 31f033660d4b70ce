#pragma once
// ruota-script --batch: one run per line of standard input, each from the program's start.
#include <cstdio>
#include <functional>
#include <string>

#include "script/script_run.h"

namespace ruota {

struct BatchOutcome {
  long runs = 0;           // lines read, good or bad
  long bad_lines = 0;      // lines that were not key scripts
  bool written = true;     // false when the output could not be written
  std::string read_error;  // why the input could not be read, if it could not
};

// Reads the lines from the descriptor `input`. With `json`, one JSON line per input line (a run,
// or {"line":N,"error":..}); otherwise each run's rows (and colour rows with `colours`), then a
// line holding a form feed; a bad line's error goes to `errors` and its page is empty. The
// answers are written before any read, and at least every 64 KiB.
BatchOutcome run_batch(int input, std::FILE* out, std::FILE* errors, bool json, bool colours);

// One line's answer once its keys have run: its text with its line end, or why there is none
// (one line, without the program's name).
struct LineAnswer {
  std::string text;
  std::string error;  // when not empty, the line is a bad one
};
using RunAnswer = std::function<LineAnswer(ScriptedRun& run)>;

// The same reading, flushing and refusing of bad lines, with the answer of each line that is a
// key script given by `answer` (the workshop's --check and --mate): a bad line, or an answer's
// error, is {"line":N,"error":..} with `json`, otherwise its error on `errors` and an empty page.
BatchOutcome run_batch(int input, std::FILE* out, std::FILE* errors, bool json,
                       const RunAnswer& answer);

}  // namespace ruota
