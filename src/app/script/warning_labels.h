#pragma once
// The workshop's warnings: the name ruota-script's JSON gives each, and its label in each of the
// page's languages. ruota-script's text and the page's panel read them here; the text writes the
// Italian label, the page the one of its language.
#include <array>
#include <string>

#include "workshop/mate.h"

namespace ruota {

// The languages of the labels, as the page names them ("it", "en"); Italian is the text's.
enum class LabelLanguage { italian, english };
inline constexpr std::array<LabelLanguage, 2> kLabelLanguages = {LabelLanguage::italian,
                                                                 LabelLanguage::english};
const char* label_language_code(LabelLanguage language);

// "undercut_wheel".
const char* warning_code(workshop::MateWarning w);
// "la ruota ha meno di 17 denti: sottotaglio": its numbers from where the workshop keeps them.
std::string warning_label(workshop::MateWarning w, LabelLanguage language = LabelLanguage::italian);

}  // namespace ruota
