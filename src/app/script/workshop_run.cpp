#include "script/workshop_run.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file/standard_output.h"
#include "platform/safe_text.h"
#include "script/batch.h"
#include "script/json_report.h"
#include "script/key_script.h"
#include "script/keys_file_warning.h"
#include "script/pair_run.h"
#include "script/script_options.h"
#include "script/script_run.h"
#include "script/text_lines.h"
#include "script/workshop_report.h"

namespace ruota {

namespace {

constexpr int kAnswered = 0, kFailed = 1, kBadRequest = 2;

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "ruota-script: %s\n", safe_text(message).c_str());
  return status;
}

using Answer = workshop::OrReason<std::string>;

// The keys run on `run`, then the answer for the wheel they leave.
Answer answer_for_keys(ScriptedRun& run, const ScriptOptions& options) {
  try {
    run.machine.queue(parse_key_script(options.keys));
  } catch (const UnknownKeyToken& e) {
    return workshop::refused(workshop::Refusal::bad_request, e.what());
  }
  run_scripted(run);
  return wheel_answer(*options.workshop, options.wheel, &run.program.ruota(), options.json);
}

// --identify's answer, or --check's and --mate's for the wheel --teeth names or the KEYS leave.
Answer answer_of(const ScriptOptions& options) {
  const WorkshopRequest& request = *options.workshop;
  if (request.kind == WorkshopRequest::Kind::identify)
    return identify_answer(request, options.json);
  if (options.wheel.named()) return wheel_answer(request, options.wheel, nullptr, options.json);
  warn_when_keys_name_a_file(options.keys);
  ScriptedRun run;
  return answer_for_keys(run, options);
}

// One key script a line, read, limited and answered as the screens' --batch is.
int batch(const ScriptOptions& options) {
  const WorkshopRequest& request = *options.workshop;
  const WheelOptions& wheel = options.wheel;
  const bool json = options.json;
  const BatchOutcome outcome =
      run_batch(0, stdout, stderr, json, [&request, &wheel, json](ScriptedRun& run) -> LineAnswer {
        Answer a = wheel_answer(request, wheel, &run.program.ruota(), json);
        if (!a) return {{}, a.reason().text};
        return {json ? std::move(*a) : *a + "\f\n", {}};
      });
  if (!outcome.written) return fail(kFailed, "cannot write the results to standard output");
  if (!outcome.read_error.empty())
    return fail(kFailed, "cannot read standard input: " + outcome.read_error);
  return outcome.bad_lines > 0 ? kBadRequest : kAnswered;
}

// One --identify request a line: the words after --identify, parsed and refused as the command
// line is.
LineAnswer identify_line(const std::string& line, bool json) {
  std::vector<std::string> args{"--identify"};
  std::istringstream words(line);
  for (std::string word; words >> word;) args.push_back(word);
  if (json) args.emplace_back("--json");
  const ParsedCommandLine parsed = parse_command_line(args);
  if (parsed.kind == ParsedCommandLine::Kind::help) return {{}, "--help is not a request"};
  if (parsed.kind == ParsedCommandLine::Kind::error) return {{}, parsed.error};
  if (parsed.options.batch) return {{}, "--batch is not a request"};
  Answer a = identify_answer(*parsed.options.workshop, json);
  if (!a) return {{}, a.reason().text};
  return {json ? std::move(*a) : *a + "\f\n", {}};
}

int identify_batch(bool json) {
  TextLines lines(0);
  std::string line, pending;
  long count = 0, bad = 0;
  bool written = true;
  const auto write_pending = [&] {
    written = written && write_standard_output(pending);
    pending.clear();
  };
  for (;;) {
    // The answers so far go out before a read that may wait, as the screens' batch does.
    if (!pending.empty() && !lines.line_at_hand()) write_pending();
    if (!written) break;
    const TextLines::Got got = lines.next(line);
    if (got == TextLines::Got::end) break;
    if (got == TextLines::Got::read_error) {
      write_pending();
      return fail(kFailed, "cannot read standard input: " + line);
    }
    ++count;
    LineAnswer a =
        got == TextLines::Got::too_long
            ? LineAnswer{{}, "line longer than " + std::to_string(kMostBytesPerRequest) + " bytes"}
            : identify_line(line, json);
    if (a.error.empty()) {
      pending += a.text;
      continue;
    }
    ++bad;
    const std::string why = safe_text(a.error);
    if (json) {
      pending += json_line_error(count, why) + '\n';
    } else {
      write_pending();
      std::fprintf(stderr, "ruota-script: line %ld: %s\n", count, why.c_str());
      pending += "\f\n";
    }
  }
  write_pending();
  if (!written) return fail(kFailed, "cannot write the results to standard output");
  return bad > 0 ? kBadRequest : kAnswered;
}

}  // namespace

int run_workshop(const ScriptOptions& options) {
  if (options.batch && options.workshop->kind == WorkshopRequest::Kind::identify)
    return identify_batch(options.json);
  if (options.batch) return batch(options);
  if (options.outline.wanted() || options.sheet.wanted()) return run_pair_files(options);
  const Answer a = answer_of(options);
  if (!a) return fail(kBadRequest, a.reason().text);
  if (!write_standard_output(*a))
    return fail(kFailed, "cannot write the answer to standard output");
  return kAnswered;
}

}  // namespace ruota
