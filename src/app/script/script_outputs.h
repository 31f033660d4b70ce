#pragma once
// Where ruota-script's outputs go. "-" and the names of standard output (/dev/stdout, /dev/fd/1,
// /proc/self/fd/1, or a link to one of them) are standard output, where a file takes the place
// of the screen's rows (not of the --json report, which stays there and so refuses it); no two
// outputs may go to one place (platform/file/output_targets.h), which is checked before anything
// is written.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "script/script_options.h"

namespace ruota {

bool names_standard_output(const std::string& path);

// The files a run writes, as (option, path): a new kind of file is a new row here.
std::vector<std::pair<std::string, std::string>> file_outputs(const ScriptOptions& options);

// Whether the screen's rows, or the JSON report, go to standard output: unless a file does, or
// --teeth names a wheel, whose files alone are written.
bool screen_on_standard_output(const ScriptOptions& options);

// Why the run's outputs cannot all be written where they are asked to go, in one line (exit 2),
// or "".
std::string outputs_clash(const ScriptOptions& options);

// Writes `bytes` to `path`: to standard output, or into the file whole. "" when written, else the
// one-line reason (exit 1); `what` ("the outline") names them when standard output fails.
std::string write_output(const std::string& path, std::string_view bytes, const std::string& what);

}  // namespace ruota
