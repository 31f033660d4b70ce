#pragma once
// The workshop's warnings: the name ruota-script's JSON gives each, and the Italian label that
// its text and the page's panel write. Both read them here.
#include <string>

#include "workshop/check.h"
#include "workshop/mate.h"

namespace ruota {

// "undercut_wheel", "pins_below_tips".
const char* warning_code(workshop::MateWarning w);
const char* warning_code(workshop::CheckWarning w);
// "la ruota è sottotagliata": its numbers from where the workshop keeps them.
std::string warning_label(workshop::MateWarning w);
std::string warning_label(workshop::CheckWarning w);

// A warning as the page's panel is handed it.
struct WarningNote {
  const char* code;
  std::string label;
};
template <class Warning>
WarningNote warning_note(Warning w) {
  return {warning_code(w), warning_label(w)};
}

}  // namespace ruota
