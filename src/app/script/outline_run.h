#pragma once
// ruota-script's --svg and --dxf: the outline of the wheel named (script/named_outline.h), in
// its files.
#include <string>

#include "script/named_outline.h"
#include "script/outline_options.h"
#include "workshop/outline.h"

namespace ruota {

// Writes the asked files, each whole or not at all, or to standard output (script_outputs.h). ""
// when all were written, else the one-line reason of the first that was not (exit 1).
std::string write_outline_files(const workshop::Outline& outline, const OutlineOptions& options);

}  // namespace ruota
