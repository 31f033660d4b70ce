#pragma once
// The program's only settings: the two credit lines of the exit screen and the web address the
// results table's help screen points to.
#include <string_view>

#include "platform/utf8.h"

namespace ruota::settings {

// Written from column 17 of rows 16 and 17 of the exit screen: 46 and 48 characters.
inline constexpr std::string_view kCreditLine = "   ruota - calcolo ruote dentate - 22/12/2026 ";
inline constexpr std::string_view kWebLine = "   Pagina del programma: https://example.org/   ";
// Row 49 of the results table's help screen, from column 19.
inline constexpr std::string_view kWebAddress = "https://example.org/ruota";

static_assert(utf8::length(kCreditLine) == 46);
static_assert(utf8::length(kWebLine) == 48);

}  // namespace ruota::settings
