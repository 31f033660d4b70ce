// ruota-script: the program on the in-memory machine, driven by a string of keys; prints the
// screen it stops on, or a JSON report of it; --batch runs one line of keys after another. The
// usage is in script/script_options.cpp.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/file/standard_output.h"
#include "platform/png/png_writer.h"
#include "platform/render.h"
#include "platform/safe_text.h"
#include "script/argument_bytes.h"
#include "script/batch.h"
#include "script/json_report.h"
#include "script/key_script.h"
#include "script/keys_file_warning.h"
#include "script/outline_run.h"
#include "script/script_options.h"
#include "script/script_output.h"
#include "script/script_outputs.h"
#include "script/script_run.h"
#include "script/sheet_file.h"
#include "script/sheet_run.h"
#include "script/workshop_run.h"

namespace {

constexpr int kStopped = 0;
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

// A message may quote the input: it is made safe for the terminal.
int fail(int status, const std::string& message) {
  std::fprintf(stderr, "ruota-script: %s\n", ruota::safe_text(message).c_str());
  return status;
}

constexpr const char* kCannotWrite = "cannot write the screen to standard output";

// The screenshot, to standard output or into its file; "" or why not.
std::string write_screenshot(const ruota::Display& display, const std::string& path) {
  try {
    if (!ruota::names_standard_output(path)) {
      ruota::write_png(ruota::render_rgb(display), path);
      return "";
    }
    if (ruota::write_standard_output(ruota::encode_png(ruota::render_rgb(display)))) return "";
    return "cannot write the PNG to standard output";
  } catch (const ruota::PngWriteError& e) {
    return e.what();
  }
}

int run(const ruota::ScriptOptions& options) {
  // A wheel named by --teeth runs no keys and has no screen: only its files are written.
  const bool keys = !options.wheel.named();
  if (keys) ruota::warn_when_keys_name_a_file(options.keys);
  ruota::ScriptedRun run;
  try {
    if (keys) run.machine.queue(ruota::parse_key_script(options.keys));
  } catch (const ruota::UnknownKeyToken& e) {
    return fail(kBadArguments, e.what());
  }
  // Two outputs on one place would overwrite each other: refused before anything is written.
  if (const std::string clash = ruota::outputs_clash(options); !clash.empty())
    return fail(kBadArguments, clash);
  if (keys) ruota::run_scripted(run);
  const ruota::Display& display = run.program.console().display();
  // The outline and the sheet are made before anything is written, so a refused one leaves no
  // file.
  std::optional<ruota::workshop::Outline> outline;
  if (options.outline.wanted() || options.sheet.wanted()) {
    ruota::workshop::OrReason<ruota::workshop::Outline> got =
        ruota::outline_of(options.wheel, keys ? &run.program.ruota() : nullptr, options.outline);
    if (!got) return fail(kBadArguments, got.reason().text);
    outline = std::move(*got);
  }
  std::optional<std::string> sheet;
  if (options.sheet.wanted()) {
    ruota::PdfBytesOrReason got = ruota::wheel_sheet_pdf(*outline, options.sheet);
    if (!got.pdf) return fail(kBadArguments, got.reason);
    sheet = std::move(got.pdf);
  }

  if (options.png_path) {
    const std::string failure = write_screenshot(display, *options.png_path);
    if (!failure.empty()) return fail(kFailed, failure);
  }
  if (outline) {
    const std::string failure = ruota::write_outline_files(*outline, options.outline);
    if (!failure.empty()) return fail(kFailed, failure);
  }
  if (sheet) {
    const std::string failure = ruota::write_sheet(*sheet, options.sheet);
    if (!failure.empty()) return fail(kFailed, failure);
  }
  if (ruota::screen_on_standard_output(options)) {
    const std::string output = options.json ? ruota::json_report(run) + '\n'
                                            : ruota::screen_listing(display, options.colours);
    if (!ruota::write_standard_output(output)) return fail(kFailed, kCannotWrite);
  }
  // A lost status line is a lost output like any other.
  if (options.status &&
      !ruota::write_standard_error(
          ruota::status_line(display, run.machine.beeps(), run.activity()) + '\n'))
    return fail(kFailed, "cannot write the status line to standard error");
  return kStopped;
}

int batch(const ruota::ScriptOptions& options) {
  const ruota::BatchOutcome outcome =
      ruota::run_batch(0, stdout, stderr, options.json, options.colours);
  if (!outcome.written) return fail(kFailed, "cannot write the results to standard output");
  if (!outcome.read_error.empty())
    return fail(kFailed, "cannot read standard input: " + outcome.read_error);
  return outcome.bad_lines > 0 ? kBadArguments : kStopped;
}

// The status, once standard output is closed: a loss found only then still fails the run.
int closed(int status) {
  if (!ruota::close_standard_output() && status != kFailed)
    return fail(kFailed, "cannot write to standard output");
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  ruota::hold_closed_standard_streams();
  const ruota::ParsedCommandLine parsed =
      ruota::parse_command_line(ruota::argument_bytes(argc, argv));
  switch (parsed.kind) {
    case ruota::ParsedCommandLine::Kind::help:
      if (!ruota::write_standard_output(ruota::usage_text()))
        return closed(fail(kFailed, "cannot write the usage to standard output"));
      return closed(kStopped);
    case ruota::ParsedCommandLine::Kind::error:
      return fail(kBadArguments, parsed.error + " (ruota-script --help shows the usage)");
    case ruota::ParsedCommandLine::Kind::run:
      break;
  }
  try {
    if (parsed.options.workshop) return closed(ruota::run_workshop(parsed.options));
    return closed(parsed.options.batch ? batch(parsed.options) : run(parsed.options));
  } catch (const std::exception& e) {
    return fail(kFailed, e.what());
  }
}
