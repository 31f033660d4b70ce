#include "web_door.h"

#include <cstring>
#include <new>

#include "script/mate_report.h"
#include "script/named_outline.h"
#include "script/named_wheel.h"
#include "script/option_rows.h"
#include "script/outline_file_rows.h"
#include "script/pair_sheet.h"
#include "script/sheet_run.h"
#include "script/workshop_report.h"
#include "workshop/pair_outline.h"
#include "workshop/wheel.h"

namespace ruota {

namespace {

DoorAnswer refusal(DoorError error, std::string_view message, std::string_view option = {}) {
  return {error_answer(error, message, option), {}};
}

std::vector<std::string> arguments_of(const std::string& question) {
  std::vector<std::string> args;
  if (question.empty()) return args;
  std::size_t from = 0;
  for (std::size_t end; (end = question.find('\n', from)) != std::string::npos; from = end + 1)
    args.push_back(question.substr(from, end - from));
  args.push_back(question.substr(from));
  return args;
}

// The page's wheel stands for KEYS: the parser is given an empty key script where the mode the
// arguments name takes one (with --batch, which ruota-script reads them by, and with --teeth,
// which names a wheel of its own, it takes none).
void stand_in_for_keys(std::vector<std::string>& args) {
  const ModeRow* mode = &mode_rows().front();  // the screens, which no flag names
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--batch" || arg == "--teeth" || arg.starts_with("--teeth=")) return;
    for (const ModeRow& m : mode_rows())
      if (*m.flag != '\0' && arg == m.flag) mode = &m;
  }
  if (!mode->needs_wheel) return;
  args.push_back("--");
  args.push_back("");
}

// An option about ruota-script's screen or its KEYS: the page shows the screen itself, and its
// wheel stands for KEYS.
const char* screen_option(const ScriptOptions& o) {
  if (o.png_path) return "--png";
  if (o.colours) return "--colours";
  if (o.status) return "--status";
  if (o.batch) return "--batch";
  if (o.json && !o.workshop) return "--json";
  return nullptr;
}

// outline_of's reason without its "no outline: ", which the page's code says.
std::string without_prefix(const std::string& text) {
  constexpr std::string_view kPrefix = "no outline: ";
  return text.starts_with(kPrefix) ? text.substr(kPrefix.size()) : text;
}

// A mate with an outline's file or a sheet asks for the pair's.
bool asks_for_pair(const ScriptOptions& o) {
  return o.workshop && o.workshop->kind == WorkshopRequest::Kind::mate;
}

bool asks_for_files(const ParsedCommandLine& parsed) {
  const ScriptOptions& o = parsed.options;
  return parsed.kind == ParsedCommandLine::Kind::run && (!o.workshop || asks_for_pair(o)) &&
         !screen_option(o) && (o.outline.wanted() || o.sheet.wanted());
}

// The question and the values of the wheel it is asked for.
std::string inputs_of(const std::string& question, const RUOTA* table) {
  std::string inputs = question;
  if (!table) return inputs;
  inputs += '\0';
  for (float v : {table->N, table->M, table->P, table->DP, table->DE, table->DI, table->H}) {
    char bytes[sizeof v];
    std::memcpy(bytes, &v, sizeof v);
    inputs.append(bytes, sizeof v);
  }
  return inputs;
}

// Why the page's wheel is not one the workshop and the outline take. The results table writes
// DI and H each time it is drawn (gear/ruota.h): without them the page has computed nothing.
DoorAnswer wheel_refusal(const RUOTA* table, const std::string& reason) {
  if (!table) return refusal(DoorError::no_wheel, "the page's program has not started");
  if (table->DI == 0 && table->H == 0) return refusal(DoorError::no_wheel, reason);
  return refusal(DoorError::not_whole, reason);
}

DoorAnswer workshop_door(const ScriptOptions& options, const RUOTA* table) {
  const WorkshopRequest& request = *options.workshop;
  if (request.kind == WorkshopRequest::Kind::identify) {
    const workshop::OrReason<std::string> a = identify_answer(request, true);
    if (!a) return refusal(DoorError::refused, a.reason().text);
    return {workshop_answer(*a, {}), {}};
  }
  if (!options.wheel.named()) {
    if (!table) return wheel_refusal(table, "");
    const workshop::OrReason<workshop::Wheel> wheel = workshop::wheel_of(*table);
    if (!wheel) return wheel_refusal(table, wheel.reason().text);
  }
  const workshop::OrReason<std::string> a = wheel_answer(request, options.wheel, table, true);
  if (!a) return refusal(DoorError::refused, a.reason().text);
  return {workshop_answer(*a, wheel_warnings(request, options.wheel, table)), {}};
}

}  // namespace

char* WebDoor::room_for_question(std::size_t bytes) {
  question_.assign(bytes, '\0');
  return question_.data();
}

DoorAnswer WebDoor::answer_without_files(const ParsedCommandLine& parsed) const {
  switch (parsed.kind) {
    case ParsedCommandLine::Kind::help:  // its text is not in the page
      return refusal(DoorError::bad_arguments, "ruota-script --help prints the usage", "--help");
    case ParsedCommandLine::Kind::error:
      return refusal(DoorError::bad_arguments, parsed.error, parsed.refused);
    case ParsedCommandLine::Kind::run:
      break;
  }
  const ScriptOptions& o = parsed.options;
  if (const char* option = screen_option(o))
    return refusal(DoorError::bad_arguments,
                   std::string(option) +
                       " is not for the page: it shows the screen itself, and its wheel stands "
                       "for KEYS",
                   option);
  if (o.workshop) return workshop_door(o, table_);
  return refusal(DoorError::bad_arguments,
                 "the page asks --identify, --check, --mate, or --svg, --dxf or --pdf for the "
                 "outline and the sheet");
}

DoorAnswer WebDoor::outline(const ScriptOptions& options) {
  if (!options.wheel.named()) {
    if (!table_) return wheel_refusal(table_, "");
    const workshop::OrReason<workshop::Wheel> wheel = workshop::wheel_of(*table_);
    if (!wheel) return wheel_refusal(table_, wheel.reason().text);
  }
  if (asks_for_pair(options)) return pair(options);
  const workshop::OrReason<workshop::Outline> got =
      outline_of(options.wheel, options.wheel.named() ? nullptr : table_, options.outline);
  if (!got) return refusal(DoorError::no_outline, without_prefix(got.reason().text));
  DoorAnswer a;
  for (const OutlineFileRow& row : kOutlineFileRows)
    if (options.outline.*row.path) a.files.push_back({row.kind, row.bytes(*got)});
  // A wheel too large for a sheet still has its outline's files: the sheet's refusal comes
  // beside them, where ruota-script would write neither.
  std::string sheet_refused;
  if (options.sheet.wanted()) {
    PdfBytesOrReason sheet = sheet_pdf(*got, options.sheet);
    if (sheet.pdf)
      a.files.push_back({"pdf", std::move(*sheet.pdf)});
    else
      sheet_refused = sheet.reason;
  }
  a.json = outline_answer(*got, a.files, sheet_refused, ++made_);
  return a;
}

// The pair's files as ruota-script --mate writes them (script/pair_run.h), and its sheet's
// refusal beside them as for one wheel.
DoorAnswer WebDoor::pair(const ScriptOptions& options) {
  const workshop::OrReason<NamedWheel> named =
      named_wheel(options.wheel, options.wheel.named() ? nullptr : table_);
  if (!named) return refusal(DoorError::refused, named.reason().text);
  const workshop::OrReason<workshop::Mate> mate = mate_of(*named, *options.workshop);
  if (!mate) return refusal(DoorError::refused, mate.reason().text);
  const workshop::OrReason<workshop::PairOutline> got =
      workshop::pair_outline(*mate, options.outline.request(), options.outline.backlash());
  if (!got) return refusal(DoorError::no_outline, got.reason().text);
  DoorAnswer a;
  if (options.outline.svg_path) a.files.push_back({"svg", workshop::svg_pair(*got)});
  if (options.outline.dxf_path) a.files.push_back({"dxf", workshop::dxf_pair(*got)});
  std::string sheet_refused;
  if (options.sheet.wanted()) {
    PdfBytesOrReason sheet = pair_sheet_pdf(*named, *options.workshop, *got, options.sheet);
    if (sheet.pdf)
      a.files.push_back({"pdf", std::move(*sheet.pdf)});
    else
      sheet_refused = sheet.reason;
  }
  a.json = outline_answer(got->wheel, a.files, sheet_refused, ++made_, &*got);
  return a;
}

const DoorAnswer& WebDoor::answer() {
  const std::string question(question_.c_str());  // up to the page's zero
  std::string inputs = inputs_of(question, table_);
  if (kept_inputs_ == inputs) return kept_;
  std::vector<std::string> args = arguments_of(question);
  stand_in_for_keys(args);
  const ParsedCommandLine parsed = parse_command_line(args);
  if (!asks_for_files(parsed)) {
    last_ = answer_without_files(parsed);
    return last_;
  }
  kept_ = {};  // the last files go before the next are made
  kept_inputs_ = std::move(inputs);
  making_files_ = true;
  kept_ = outline(parsed.options);
  making_files_ = false;
  return kept_;
}

// A browser may refuse the heap's growth before its maximum: the answer says so and the program
// goes on. The frames the failure leaves skip their destructors (cmake/web.cmake), so what they
// held stays taken until the page is reloaded.
const DoorAnswer& WebDoor::ask() {
  making_files_ = false;
  try {
    return answer();
  } catch (const std::bad_alloc&) {
    DoorAnswer& failed = making_files_ ? kept_ : last_;
    failed = refusal(DoorError::too_large, "the page's heap cannot grow for this answer");
    return failed;
  }
}

}  // namespace ruota
