#pragma once
// ruota-script --mate with --svg, --dxf or --pdf: the pair's files (workshop/pair_outline.h)
// and its sheet, then the answer on standard output unless a file goes there.
#include <optional>
#include <string>

#include "script/named_wheel.h"
#include "script/script_options.h"
#include "workshop/pair_outline.h"

namespace ruota {

// The pair's outlines for the wheel named and the mate asked, with the outline options (the
// backlash the pair's, the bore the wheel's), or the one-line reason, "no outline: " and the
// workshop's (exit 2).
workshop::OrReason<workshop::PairOutline> pair_outline_of(const NamedWheel& named,
                                                          const ScriptOptions& options);

// The exit status: 0 written, 1 a file or the answer could not be written, 2 a bad request
// (nothing written then).
int run_pair_files(const ScriptOptions& options);

}  // namespace ruota
