#pragma once
// The workshop's warnings: the name ruota-script's JSON gives each, and the label in each of the
// page's languages; the text writes the Italian one. Both read them here.
#include <array>
#include <string>

#include "workshop/check.h"
#include "workshop/mate.h"

namespace ruota {

// The languages of the labels, as the page names them ("it", "en"); Italian is the text's.
enum class LabelLanguage { italian, english };
inline constexpr std::array<LabelLanguage, 2> kLabelLanguages = {LabelLanguage::italian,
                                                                 LabelLanguage::english};
const char* label_language_code(LabelLanguage language);

// "undercut_wheel", "pins_below_tips".
const char* warning_code(workshop::MateWarning w);
const char* warning_code(workshop::CheckWarning w);
// "la ruota è sottotagliata": its numbers from where the workshop keeps them.
std::string warning_label(workshop::MateWarning w, LabelLanguage language = LabelLanguage::italian);
std::string warning_label(workshop::CheckWarning w,
                          LabelLanguage language = LabelLanguage::italian);

// A warning as the page's panel is handed it: its code and its label in each language.
struct WarningNote {
  const char* code;
  std::array<std::string, kLabelLanguages.size()> labels;
};
template <class Warning>
WarningNote warning_note(Warning w) {
  WarningNote note{warning_code(w), {}};
  for (const LabelLanguage language : kLabelLanguages)
    note.labels[static_cast<std::size_t>(language)] = warning_label(w, language);
  return note;
}

}  // namespace ruota
