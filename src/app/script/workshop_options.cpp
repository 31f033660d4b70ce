/*
 * Reads the --identify, --check and --mate command lines into a WorkshopRequest and hands the
 * result back as a ParsedCommandLine. One pass over the arguments gathers flags, raw option texts
 * and positional arguments in any order; only after it, with the kind known, are combinations
 * checked and texts turned into numbers. The first mistake met ends the parse with a message. Only
 * the form of numbers is settled here, apart from the pin diameter, which must exceed 0.
 */
#include "script/workshop_options.h"

#include "script/script_options.h"
#include "script/typed_number.h"

namespace ruota {

namespace {

// Leaves the options at their defaults, so a half-filled request never travels with an error.
ParsedCommandLine error(std::string message) {
  return {ParsedCommandLine::Kind::error, {}, std::move(message)};
}

bool is_workshop_option(const std::string& arg) {
  return arg == "--identify" || arg == "--check" || arg == "--mate";
}

const char* name_of(WorkshopRequest::Kind kind) {
  switch (kind) {
    case WorkshopRequest::Kind::identify:
      return "--identify";
    case WorkshopRequest::Kind::check:
      return "--check";
    case WorkshopRequest::Kind::mate:
      return "--mate";
  }
  return "";
}

// K:WK:WK1 of --identify --span.
bool parse_span_readings(const std::string& text, WorkshopRequest& w) {
  // Without a first colon, first + 1 wraps round to 0 and the second search merely fails as well;
  // the test below covers both.
  const std::size_t first = text.find(':'), second = text.find(':', first + 1);
  if (first == std::string::npos || second == std::string::npos) return false;
  // "3:23.1:32" gives K 3, WK 23.1 and WK1 32. A further colon stays in the last part, where
  // parse_decimal refuses it. All three are parsed before w is touched, so a refused text leaves
  // the request as it was.
  const auto k = parse_whole(text.substr(0, first));
  const auto wk = parse_decimal(text.substr(first + 1, second - first - 1));
  const auto wk1 = parse_decimal(text.substr(second + 1));
  if (!k || !wk || !wk1) return false;
  w.span_teeth = *k;
  w.span_length = *wk;
  w.next_span_length = *wk1;
  return true;
}

}  // namespace

bool names_workshop(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (is_workshop_option(arg)) return true;
  }
  return false;
}

ParsedCommandLine parse_workshop_command_line(const std::vector<std::string>& args) {
  ScriptOptions options;
  WorkshopRequest w;
  std::optional<WorkshopRequest::Kind> kind;
  std::vector<std::string> positional;
  std::optional<std::string> span, pins;
  bool odd = false, internal = false, options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Two dashes make an option, so "-5" is positional and is judged later as a number or taken as
    // KEYS.
    if (options_ended || !arg.starts_with("--")) {
      positional.push_back(arg);
    } else if (arg == "--") {
      options_ended = true;
    } else if (is_workshop_option(arg)) {
      // Also refuses the same option twice: a second --check gives "--check does not go with
      // --check".
      if (kind) return error(std::string(name_of(*kind)) + " does not go with " + arg);
      kind = arg == "--identify" ? WorkshopRequest::Kind::identify
             : arg == "--check"  ? WorkshopRequest::Kind::check
                                 : WorkshopRequest::Kind::mate;
    } else if (arg == "--json") {
      options.json = true;
    } else if (arg == "--batch") {
      options.batch = true;
    } else if (arg == "--odd") {
      odd = true;
    } else if (arg == "--internal") {
      internal = true;
    } else if (arg == "--span" || arg == "--pins") {
      // Kept as text because the kind may still be unknown: --span holds K:WK:WK1 for --identify
      // but K alone for --check.
      std::optional<std::string>& slot = arg == "--span" ? span : pins;
      if (slot) return error(arg + " given more than once");
      if (i + 1 == args.size()) return error(arg + " needs a value");
      slot = args[++i];
    } else if (arg == "--help") {
      // Wins over the checks after the loop, but not over a mistake standing earlier on the line.
      return {ParsedCommandLine::Kind::help, {}, {}};
    } else {
      return error(arg + " does not go with --identify, --check or --mate");
    }
  }
  w.kind = *kind;
  const std::string name = name_of(w.kind);
  const bool identify = w.kind == WorkshopRequest::Kind::identify;
  // Flags may stand before the option that names the kind, so what goes with what is tested only
  // now.
  if (odd && !identify) return error("--odd goes only with --identify");
  if (internal && w.kind != WorkshopRequest::Kind::mate)
    return error("--internal goes only with --mate");
  if (pins && w.kind != WorkshopRequest::Kind::check) return error("--pins goes only with --check");
  if (span && w.kind == WorkshopRequest::Kind::mate) return error("--span does not go with --mate");
  w.odd = odd;
  w.internal = internal;
  if (pins) {
    w.pin_diameter = parse_decimal(*pins);
    // parse_decimal accepts "0" and "-2", so the sign needs its own test.
    if (!w.pin_diameter || !(*w.pin_diameter > 0))
      return error("--pins needs a diameter in mm greater than 0, not \"" + *pins + "\"");
  }
  if (identify) {
    if (options.batch) return error("--batch does not go with --identify");
    if (span && !parse_span_readings(*span, w))
      return error(
          "--span needs K:WK:WK1, the teeth K and the spans over K and K + 1 in mm, not \"" +
          *span + "\"");
    if (positional.size() < 2)
      return error("--identify needs Z D: the teeth and the outside diameter");
    if (positional.size() > 2) return error("extra argument " + positional[2]);
    const auto z = parse_whole(positional[0]);
    if (!z)
      return error("the number of teeth must be a whole number, not \"" + positional[0] + "\"");
    const auto d = parse_decimal(positional[1]);
    if (!d)
      return error("the outside diameter must be a number in mm, not \"" + positional[1] + "\"");
    w.teeth = *z;
    w.outside = *d;
    options.workshop = w;
    return {ParsedCommandLine::Kind::run, options, {}};
  }
  if (span) {
    w.span_teeth = parse_whole(*span);
    if (!w.span_teeth) return error("--span needs the number of teeth K, not \"" + *span + "\"");
  }
  // --mate takes the first positional argument as Z2, so its KEYS sit at index 1, while those of
  // --check sit at index 0.
  std::size_t first_keys = 0;
  if (w.kind == WorkshopRequest::Kind::mate) {
    if (positional.empty()) return error("--mate needs Z2, the mate's number of teeth");
    const auto z2 = parse_whole(positional[0]);
    if (!z2)
      return error("the mate's number of teeth must be a whole number, not \"" + positional[0] +
                   "\"");
    w.mate_teeth = *z2;
    first_keys = 1;
  }
  options.workshop = w;
  // Cannot wrap below zero, since first_keys is 1 only once positional was found not empty. For
  // --mate 30 with one KEYS argument it is 2 - 1 = 1.
  const std::size_t keys = positional.size() - first_keys;
  if (options.batch) {
    if (keys > 0)
      return error("extra argument " + positional[first_keys] +
                   ": --batch reads KEYS from standard input");
    return {ParsedCommandLine::Kind::run, options, {}};
  }
  // Counts arguments, not characters: an empty KEYS argument passes and gives an empty script.
  if (keys == 0)
    return error("missing KEYS for " + name +
                 " (or --batch, with one key script a line on standard input)");
  if (keys > 1) return error("extra argument " + positional[first_keys + 1]);
  options.keys = positional[first_keys];
  return {ParsedCommandLine::Kind::run, options, {}};
}

const char* workshop_usage_text() {
  return R"(
The workshop, for a wheel at the bench (lengths in mm, straight teeth, no profile shift):
  --identify Z D [--odd] [--span K:WK:WK1]
               the standard modules (UNI 6586, under the table's tooth and the standard
               full-depth tooth) and diametral pitches nearest to Z teeth and the outside
               diameter D, best first. --odd: D was read straight across an odd count of
               teeth. --span: the spans over K and K + 1 teeth, whose difference is the base
               pitch, to tell metric from imperial and 20 from 14.5 degrees
  --check [--span K] [--pins D] KEYS
               for the wheel KEYS compute: base diameter and pitch, the span over K teeth
               (the usual K when not given), the measurement over two pins of diameter D
               (1.728 M when not given), chordal thickness and height, undercut
  --mate Z2 [--internal] KEYS
               a mate of Z2 teeth (--internal: a ring) for the wheel KEYS compute: ratio,
               centre distance, contact ratio, the mate's DP, DE, DI, revolutions, warnings
  With --json one JSON object on one line (man ruota-script lists the fields); --check and
  --mate take --batch instead of KEYS: one key script a line, one answer a line.
)";
}

}  // namespace ruota
