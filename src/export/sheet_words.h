#pragma once
// The sheet's own words, in the sheet's language (UTF-8).
#include <string>

#include "export/sheet.h"

namespace ruota {

// Beside the check bars.
std::string scaled_notice(SheetLanguage language);

// A tile's place: "2/6, row 1, column 2" (page, pages, and its row and column from 1).
std::string tile_place(SheetLanguage language, int page, int pages, int row, int column);

}  // namespace ruota
