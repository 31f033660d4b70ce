#pragma once
// The workshop's warnings: the name ruota-script's JSON gives each, and the Italian label that
// its text and the page's panel write. Both read them here.
#include <string>

#include "workshop/mate.h"

namespace ruota {

// "undercut_wheel".
const char* warning_code(workshop::MateWarning w);
// "la ruota ha meno di 17 denti: sottotaglio": its numbers from where the workshop keeps them.
std::string warning_label(workshop::MateWarning w);

}  // namespace ruota
