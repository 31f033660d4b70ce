#pragma once
// A file written whole or not at all: into a new file beside the target, renamed over it once
// complete; on any failure the temporary file goes and the target stays as it was. "-" is
// standard output; a target that is not a regular file (a device, a pipe) is written directly.
#include <string>

namespace ruota {

// "" when written, else one line: "cannot write PATH: why".
std::string write_whole_file(const std::string& path, const std::string& bytes);

}  // namespace ruota
