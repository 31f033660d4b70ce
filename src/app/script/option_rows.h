#pragma once
// ruota-script's modes and options as rows: the one parse loop (script_options.cpp), the usage,
// "given more than once", "does not go with" and the spelling suggestion all come from here. A
// new option is a new row.
#include <span>
#include <string>

#include "script/script_request.h"

namespace ruota {

// What a run does; each mode's runner is named in ruota_script_main.cpp.
enum class Mode : unsigned { screens = 1, identify = 2, check = 4, mate = 8 };
using Modes = unsigned;
constexpr Modes operator|(Mode a, Mode b) {
  return static_cast<Modes>(a) | static_cast<Modes>(b);
}
constexpr Modes operator|(Modes a, Mode b) {
  return a | static_cast<Modes>(b);
}
constexpr Modes operator|(Mode a, Modes b) {
  return static_cast<Modes>(a) | b;
}
constexpr bool has(Modes modes, Mode m) {
  return (modes & static_cast<Modes>(m)) != 0;
}
constexpr Modes kWorkshopModes = Mode::identify | Mode::check | Mode::mate;
constexpr Modes kEveryMode = Mode::screens | kWorkshopModes;

// An argument as given: the option's name and its value ("" for a flag).
struct Given {
  std::string_view name;
  const std::string& value;
};

// Stores what an argument says into the options; "" when taken, else the one-line reason.
using Taker = std::string (*)(ScriptOptions&, const Given&);

struct OptionRow {
  const char* name;        // "--png"
  const char* value_name;  // "FILE", "MM" ...; nullptr for a flag, which takes no value
  Modes modes;             // the modes it goes with
  Taker take;
  const char* help;  // the usage's lines for it, one '\n' between them; nullptr: its mode's help
};

// The arguments of a mode before KEYS, such as Z2 of --mate.
struct PositionalRow {
  Taker take;  // Given's name is the mode's flag
};

struct ModeRow {
  Mode mode;
  const char* flag;  // "--check"; "" for the screens, which need no flag
  std::span<const PositionalRow> positionals;
  const char* missing_positionals;       // the reason when fewer are given
  bool needs_wheel;                      // takes KEYS, or --batch with one KEYS a line
  const char* synopsis;                  // the usage's first lines, one '\n' between them
  const char* help;                      // its lines in the usage; nullptr for none
  std::size_t optional_positionals = 0;  // how many of the last positionals may be left out
};

// Two options that do not go together: "FIRST does not go with SECOND" and the reason's rest;
// in the modes named.
struct ExclusionRow {
  const char* first;
  const char* second;
  const char* because;
  Modes modes = kEveryMode;
};

// An option that means something only beside one of some others, in the modes named.
struct NeedsRow {
  const char* option;
  std::span<const char* const> any_of;
  Modes modes = kEveryMode;
};

std::span<const ModeRow> mode_rows();
std::span<const OptionRow> option_rows();
std::span<const ExclusionRow> exclusion_rows();
std::span<const NeedsRow> needs_rows();

}  // namespace ruota
