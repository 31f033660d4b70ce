#pragma once
// ruota-script's --pdf: the sheet's bytes (script/sheet_run.h) into the file asked.
#include <string>

#include "script/sheet_options.h"

namespace ruota {

// Writes it to its file whole, or to standard output; "" or the one-line reason (exit 1).
std::string write_sheet(const std::string& pdf, const SheetOptions& options);

}  // namespace ruota
