#pragma once
// ruota-script's --svg and --dxf: the outline of the wheel a run computed, in its files.
#include <string>

#include "gear/ruota.h"
#include "script/outline_options.h"
#include "workshop/outline.h"

namespace ruota {

// The outline of the run's wheel as asked, with the table's tooth and the backlash asked, or the
// one-line reason there is none, "no outline: " and the workshop's (exit 2).
workshop::OrReason<workshop::Outline> outline_of_run(const RUOTA& r, const OutlineOptions& options);

// Writes the asked files, each whole or not at all, or to standard output (script_outputs.h). ""
// when all were written, else the one-line reason of the first that was not (exit 1).
std::string write_outline_files(const workshop::Outline& outline, const OutlineOptions& options);

}  // namespace ruota
