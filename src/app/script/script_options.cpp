#include "script/script_options.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "script/nearest_name.h"
#include "script/option_rows.h"

namespace ruota {

namespace {

ParsedCommandLine error(std::string message) {
  return {ParsedCommandLine::Kind::error, {}, std::move(message)};
}

bool is_option(std::string_view arg) {
  return arg.starts_with("--") && arg != "--";
}

const ModeRow* mode_named(std::string_view flag) {
  for (const ModeRow& m : mode_rows())
    if (*m.flag != '\0' && flag == m.flag) return &m;
  return nullptr;
}

const ModeRow& mode_row(Mode mode) {
  for (const ModeRow& m : mode_rows())
    if (m.mode == mode) return m;
  return mode_rows().front();
}

bool takes_a_value(std::string_view name) {
  for (const OptionRow& o : option_rows())
    if (name == o.name) return o.value_name != nullptr;
  return false;
}

// "--name=VALUE" as its name and value.
struct Split {
  std::string_view name;
  std::optional<std::string> value;
};

Split split(const std::string& arg) {
  const std::size_t equals = arg.find('=');
  if (equals == std::string::npos) return {arg, std::nullopt};
  return {std::string_view(arg).substr(0, equals), arg.substr(equals + 1)};
}

// "--a, --b or --c": the flags of `modes`.
std::string flags_of(Modes modes) {
  std::vector<std::string> flags;
  for (const ModeRow& m : mode_rows())
    if (has(modes, m.mode) && *m.flag != '\0') flags.push_back(m.flag);
  std::string out;
  for (std::size_t i = 0; i < flags.size(); ++i)
    out += (i == 0 ? "" : i + 1 == flags.size() ? " or " : ", ") + flags[i];
  return out;
}

// Why `name`, an option of other modes, does not go with `mode`.
std::string not_of_mode(std::string_view name, const ModeRow& mode) {
  Modes modes = 0;
  for (const OptionRow& o : option_rows())
    if (name == o.name) modes |= o.modes;
  const std::string option(name);
  const bool workshop = mode.mode != Mode::screens;
  if (workshop && (modes & kWorkshopModes) == 0)
    return option + " does not go with " + flags_of(kWorkshopModes);
  if ((modes & (modes - 1)) == 0) return option + " goes only with " + flags_of(modes);
  if (workshop) return option + " does not go with " + mode.flag;
  return option + " goes only with " + flags_of(modes);
}

std::string unknown(std::string_view name) {
  std::vector<std::string> names;
  for (const OptionRow& o : option_rows()) names.emplace_back(o.name);
  for (const ModeRow& m : mode_rows())
    if (*m.flag != '\0') names.emplace_back(m.flag);
  std::string message = "unknown option " + std::string(name);
  if (const auto near = nearest_name(name, names)) message += "; did you mean " + *near + "?";
  return message;
}

// The first pass: --help, which wins, and the mode its flag names (values of options skipped,
// so a FILE may be called "--check").
ParsedCommandLine mode_of(const std::vector<std::string>& args, const ModeRow*& mode) {
  const ModeRow* named = nullptr;
  std::string reason;
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    const std::string& arg = args[i];
    if (arg == "--help") return {ParsedCommandLine::Kind::help, {}, {}};
    if (const ModeRow* m = mode_named(arg); m && reason.empty()) {
      if (named == m) reason = arg + " given more than once";
      if (named && named != m) reason = std::string(named->flag) + " does not go with " + arg;
      named = m;
    } else if (takes_a_value(arg)) {
      ++i;
    }
  }
  if (!reason.empty()) return error(reason);
  mode = named ? named : &mode_row(Mode::screens);
  return {};
}

// The relations between the options given in `mode`: the rows' exclusions and needs.
std::string conflict(const std::set<std::string, std::less<>>& given, Mode mode) {
  for (const ExclusionRow& x : exclusion_rows())
    if (has(x.modes, mode) && given.contains(x.first) && given.contains(x.second))
      return std::string(x.first) + " does not go with " + x.second + x.because;
  for (const NeedsRow& n : needs_rows()) {
    if (!has(n.modes, mode) || !given.contains(n.option)) continue;
    std::string alternatives;
    bool met = false;
    for (std::size_t i = 0; i < n.any_of.size(); ++i) {
      met = met || given.contains(n.any_of[i]);
      alternatives += (i == 0                     ? ""
                       : i + 1 == n.any_of.size() ? " or "
                                                  : ", ") +
                      std::string(n.any_of[i]);
    }
    if (!met) return std::string(n.option) + " needs " + alternatives;
  }
  return "";
}

// What stands after the options: the mode's own arguments, then KEYS (or --batch for them).
std::string take_positionals(const ModeRow& mode, const std::vector<std::string>& positional,
                             ScriptOptions& options) {
  if (options.batch && !mode.needs_wheel) {  // each line holds them
    if (positional.empty()) return "";
    return "extra argument " + positional.front() + ": --batch reads them from standard input";
  }
  const std::size_t own = std::min(mode.positionals.size(), positional.size());
  if (own < mode.positionals.size() - mode.optional_positionals) return mode.missing_positionals;
  for (std::size_t i = 0; i < own; ++i)
    if (std::string bad = mode.positionals[i].take(options, {mode.flag, positional[i]});
        !bad.empty())
      return bad;
  const std::size_t keys = positional.size() - own;
  if (!mode.needs_wheel || options.batch || options.wheel.named()) {
    if (keys == 0) return "";
    return "extra argument " + positional[own] +
           (options.batch           ? ": --batch reads KEYS from standard input"
            : options.wheel.named() ? ": --teeth names the wheel in place of KEYS"
                                    : "");
  }
  if (keys == 0) {
    if (mode.mode == Mode::screens)
      return "missing KEYS (or --batch, to read them from standard input)";
    return "missing KEYS for " + std::string(mode.flag) +
           " (or --batch, with one key script a line on standard input)";
  }
  if (keys > 1) return "extra argument " + positional[own + 1];
  options.keys = positional[own];
  return "";
}

}  // namespace

ParsedCommandLine parse_command_line(const std::vector<std::string>& args) {
  const ModeRow* mode = nullptr;
  if (ParsedCommandLine first = mode_of(args, mode); !mode) return first;
  ScriptOptions options;
  if (mode->mode != Mode::screens) {
    options.workshop = WorkshopRequest{};
    options.workshop->kind = mode->mode == Mode::identify ? WorkshopRequest::Kind::identify
                             : mode->mode == Mode::check  ? WorkshopRequest::Kind::check
                                                          : WorkshopRequest::Kind::mate;
  }
  std::vector<std::string> positional;
  std::set<std::string, std::less<>> given;
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options_ended || !is_option(arg)) {
      if (arg == "--" && !options_ended)
        options_ended = true;
      else
        positional.push_back(arg);
      continue;
    }
    if (arg == mode->flag) continue;
    const auto [name, inline_value] = split(arg);
    if (mode_named(name)) return error(std::string(name) + " takes no value");
    const OptionRow* row = nullptr;
    bool known = false;
    for (const OptionRow& o : option_rows()) {
      if (name != o.name) continue;
      known = true;
      if (has(o.modes, mode->mode)) row = &o;
    }
    if (!known) return error(unknown(name));
    if (!row) return error(not_of_mode(name, *mode));
    const std::string option(name);
    std::string value;
    if (!row->value_name) {
      if (inline_value) return error(option + " takes no value");
    } else {
      if (given.contains(name)) return error(option + " given more than once");
      if (inline_value) {
        value = *inline_value;
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return error(option + " needs a " +
                     (std::string_view(row->value_name) == "FILE" ? "FILE" : "value"));
      }
    }
    if (std::string bad = row->take(options, {name, value}); !bad.empty()) {
      ParsedCommandLine refused = error(bad);
      refused.refused = option;
      return refused;
    }
    given.insert(option);
  }
  if (std::string bad = conflict(given, mode->mode); !bad.empty()) return error(bad);
  if (std::string bad = take_positionals(*mode, positional, options); !bad.empty())
    return error(bad);
  return {ParsedCommandLine::Kind::run, options, {}};
}

}  // namespace ruota
