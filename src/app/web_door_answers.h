#pragma once
// The page's door's answers as JSON, one line each, without a line end (web_door.h shows them).
#include <span>
#include <string>
#include <string_view>

#include "script/warning_labels.h"
#include "web_door_errors.h"
#include "workshop/outline.h"
#include "workshop/pair_outline.h"

namespace ruota {

// A file the answer hands over: its kind ("svg") and its bytes.
struct DoorFile {
  const char* kind;
  std::string bytes;
};

// {"error":{"code":"...","message":"..."}}, with "option":"--bore" when `option` is not empty.
std::string error_answer(DoorError error, std::string_view message, std::string_view option);
// {"answer":...,"warnings":[{"code":"...","label":"...","labels":{"it":"...","en":"..."}}]}:
// `answer` is ruota-script --json's object, put in as it is, without its line end; "label" is
// the one ruota-script's text writes, "labels" the label in each of the page's languages.
std::string workshop_answer(std::string_view answer, std::span<const WarningNote> warnings);
// {"outline":{"teeth":N,"title":"...","module":M,"tooth":{"rack":"iso","pressure_angle":20,
// "shift":0}},"files":[{"kind":"svg","bytes":N}],"made":N}: the module as the title writes it,
// the tooth the outline was cut with as the workshop's JSON names it (--rack, --alpha, --shift);
// with "sheet":{"error":{"code":"no_sheet","message":"..."}} before "made" when `sheet_refused`
// is not empty. With `pair`, the outline is its wheel's, and "pair":{"mate_teeth":N,"title":"...",
// "centre_distance":A,"mate_turn":R} (mm, radians) follows the tooth in "outline".
std::string outline_answer(const workshop::Outline& outline, std::span<const DoorFile> files,
                           std::string_view sheet_refused, unsigned made,
                           const workshop::PairOutline* pair = nullptr);

}  // namespace ruota
