// ruota-script: the program on the in-memory machine, driven by a string of keys; prints the
// screen it stops on, or a JSON report of it; --batch runs one line of keys after another. The
// usage is in script/script_options.cpp.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/png/png_writer.h"
#include "platform/render.h"
#include "script/batch.h"
#include "script/json_report.h"
#include "script/key_script.h"
#include "script/script_options.h"
#include "script/script_output.h"
#include "script/script_run.h"
#include "script/workshop_run.h"

namespace {

constexpr int kStopped = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "ruota-script: %s\n", message.c_str());
  return status;
}

int run(const ruota::ScriptOptions& options) {
  std::error_code no_file;
  if (!options.keys.empty() && std::filesystem::is_regular_file(options.keys, no_file))
    std::fprintf(stderr,
                 "ruota-script: warning: %s is a file, but KEYS are typed as keys; to run "
                 "its lines, use --batch < %s\n",
                 options.keys.c_str(), options.keys.c_str());
  ruota::ScriptedRun run;
  try {
    run.machine.queue(ruota::parse_key_script(options.keys));
  } catch (const ruota::UnknownKeyToken& e) {
    return fail(kBadArguments, e.what());
  }
  ruota::run_scripted(run);
  const ruota::Display& display = run.program.console().display();

  if (options.png_path) {
    try {
      ruota::write_png(ruota::render_rgb(display), *options.png_path);
    } catch (const ruota::PngWriteError& e) {
      return fail(kFailed, e.what());
    }
  }
  const std::string output = options.json ? ruota::json_report(run) + '\n'
                                          : ruota::screen_listing(display, options.colours);
  std::fwrite(output.data(), 1, output.size(), stdout);
  if (std::fflush(stdout) != 0) return fail(kFailed, "cannot write the screen to standard output");
  if (options.status) {
    const std::string status = ruota::status_line(display, run.machine.beeps(), run.activity());
    std::fprintf(stderr, "%s\n", status.c_str());
  }
  return kStopped;
}

int batch(const ruota::ScriptOptions& options) {
  std::ios::sync_with_stdio(false);
  const ruota::BatchOutcome outcome =
      ruota::run_batch(std::cin, stdout, stderr, options.json, options.colours);
  if (!outcome.written) return fail(kFailed, "cannot write the results to standard output");
  return outcome.bad_lines > 0 ? kBadArguments : kStopped;
}

}  // namespace

int main(int argc, char** argv) {
  const ruota::ParsedCommandLine parsed =
      ruota::parse_command_line(std::vector<std::string>(argv + 1, argv + argc));
  switch (parsed.kind) {
    case ruota::ParsedCommandLine::Kind::help:
      std::fputs(ruota::usage_text(), stdout);
      std::fputs(ruota::workshop_usage_text(), stdout);
      return kStopped;
    case ruota::ParsedCommandLine::Kind::error:
      return fail(kBadArguments, parsed.error + " (ruota-script --help shows the usage)");
    case ruota::ParsedCommandLine::Kind::run:
      break;
  }
  try {
    if (parsed.options.workshop) return ruota::run_workshop(parsed.options);
    return parsed.options.batch ? batch(parsed.options) : run(parsed.options);
  } catch (const std::exception& e) {
    return fail(kFailed, e.what());
  }
}
