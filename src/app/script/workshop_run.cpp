#include "script/workshop_run.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "script/json_report.h"
#include "script/key_script.h"
#include "script/script_run.h"
#include "script/workshop_report.h"

namespace ruota {

namespace {

constexpr int kAnswered = 0, kFailed = 1, kBadRequest = 2;

int refuse(const std::string& message) {
  std::fprintf(stderr, "ruota-script: %s\n", message.c_str());
  return kBadRequest;
}

bool write_out(const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
         std::fflush(stdout) == 0;
}

// The keys run on `run`, then the answer for the wheel they leave.
WorkshopAnswer answer_for_keys(ScriptedRun& run, const WorkshopRequest& request,
                               const std::string& keys, bool json) {
  try {
    run.machine.queue(parse_key_script(keys));
  } catch (const UnknownKeyToken& e) {
    return {false, {}, e.what()};
  }
  run_scripted(run);
  return wheel_answer(request, run.program.ruota(), json);
}

int batch(const ScriptOptions& options) {
  std::ios::sync_with_stdio(false);
  auto run = std::make_unique<ScriptedRun>();
  run->program.console().paint_text(false);
  std::string keys, out;
  long line = 0, bad = 0;
  bool written = true;
  while (std::getline(std::cin, keys)) {
    if (++line > 1) run->restart();
    const WorkshopAnswer a = answer_for_keys(*run, *options.workshop, keys, options.json);
    if (a.ok) {
      out += options.json ? a.output : a.output + "\f\n";
    } else {
      ++bad;
      if (options.json) {
        out += json_line_error(line, a.error) + '\n';
      } else {
        std::fprintf(stderr, "ruota-script: line %ld: %s\n", line, a.error.c_str());
        out += "\f\n";
      }
    }
    if (out.size() >= (1 << 16)) {
      written = written && std::fwrite(out.data(), 1, out.size(), stdout) == out.size();
      out.clear();
      if (!written) break;
    }
  }
  written = written && write_out(out);
  if (!written) {
    std::fprintf(stderr, "ruota-script: cannot write the results to standard output\n");
    return kFailed;
  }
  return bad > 0 ? kBadRequest : kAnswered;
}

}  // namespace

int run_workshop(const ScriptOptions& options) {
  const WorkshopRequest& request = *options.workshop;
  if (options.batch) return batch(options);
  WorkshopAnswer a;
  if (request.kind == WorkshopRequest::Kind::identify) {
    a = identify_answer(request, options.json);
  } else {
    ScriptedRun run;
    a = answer_for_keys(run, request, options.keys, options.json);
  }
  if (!a.ok) return refuse(a.error);
  if (!write_out(a.output)) {
    std::fprintf(stderr, "ruota-script: cannot write the answer to standard output\n");
    return kFailed;
  }
  return kAnswered;
}

}  // namespace ruota
