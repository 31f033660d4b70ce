#include "script/pair_run.h"

#include <cstdio>
#include <vector>

#include "platform/file/standard_output.h"
#include "platform/safe_text.h"
#include "script/key_script.h"
#include "script/keys_file_warning.h"
#include "script/mate_report.h"
#include "script/pair_sheet.h"
#include "script/script_outputs.h"
#include "script/script_run.h"
#include "script/sheet_run.h"

namespace ruota {

namespace {

constexpr int kWritten = 0, kFailed = 1, kBadRequest = 2;

int fail(int status, const std::string& message) {
  std::fprintf(stderr, "ruota-script: %s\n", safe_text(message).c_str());
  return status;
}

struct PairFile {
  const std::optional<std::string>* path;
  std::string bytes;
  const char* what;
};

}  // namespace

workshop::OrReason<workshop::PairOutline> pair_outline_of(const NamedWheel& named,
                                                          const ScriptOptions& options) {
  const workshop::OrReason<workshop::Mate> mate = mate_of(named, *options.workshop);
  if (!mate) return mate.reason();
  workshop::OrReason<workshop::PairOutline> pair =
      workshop::pair_outline(*mate, options.outline.request(), options.outline.backlash());
  if (!pair) return workshop::Reason{pair.reason().code, "no outline: " + pair.reason().text};
  return pair;
}

int run_pair_files(const ScriptOptions& options) {
  const bool keys = !options.wheel.named();
  ScriptedRun run;
  if (keys) {
    warn_when_keys_name_a_file(options.keys);
    try {
      run.machine.queue(parse_key_script(options.keys));
    } catch (const UnknownKeyToken& e) {
      return fail(kBadRequest, e.what());
    }
  }
  if (const std::string clash = outputs_clash(options); !clash.empty())
    return fail(kBadRequest, clash);
  if (keys) run_scripted(run);
  // Everything is made before anything is written, so a refusal leaves no file.
  const workshop::OrReason<NamedWheel> named =
      named_wheel(options.wheel, keys ? &run.program.ruota() : nullptr);
  if (!named) return fail(kBadRequest, named.reason().text);
  const workshop::OrReason<std::string> answer =
      mate_answer(*named, *options.workshop, options.json);
  if (!answer) return fail(kBadRequest, answer.reason().text);
  const workshop::OrReason<workshop::PairOutline> pair = pair_outline_of(*named, options);
  if (!pair) return fail(kBadRequest, pair.reason().text);
  std::vector<PairFile> files;
  if (options.outline.svg_path)
    files.push_back({&options.outline.svg_path, workshop::svg_pair(*pair), "the outline"});
  if (options.outline.dxf_path)
    files.push_back({&options.outline.dxf_path, workshop::dxf_pair(*pair), "the outline"});
  if (options.sheet.pdf_path) {
    PdfBytesOrReason sheet = pair_sheet_pdf(*named, *options.workshop, *pair, options.sheet);
    if (!sheet.pdf) return fail(kBadRequest, sheet.reason);
    files.push_back({&options.sheet.pdf_path, std::move(*sheet.pdf), "the sheet"});
  }
  for (const PairFile& file : files) {
    const std::string failure = write_output(**file.path, file.bytes, file.what);
    if (!failure.empty()) return fail(kFailed, failure);
  }
  if (screen_on_standard_output(options) && !write_standard_output(*answer))
    return fail(kFailed, "cannot write the answer to standard output");
  return kWritten;
}

}  // namespace ruota
