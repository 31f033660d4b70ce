#pragma once
// No two outputs of one run may write to one place, or one overwrites the other: one file by two
// names, a file that a standard stream is open on too, standard output twice.
#include <string>
#include <vector>

namespace ruota {

struct OutputTarget {
  std::string name;  // how a message calls it: "--svg", "the screen"
  std::string path;  // the file it writes, when it is not a standard stream
  int stream = -1;   // 1 or 2 when it writes to standard output or error itself
};

// Why two of `outputs` would write to one place, in one line, or "" when none would. Two files
// are one when they have one device and inode (links followed), or, not there yet, one resolved
// path; a standard stream is the file it is open on. /dev/null takes any number. Two standard
// streams are the shell's business (2>&1 is sound): only one stream twice is refused.
std::string shared_target(const std::vector<OutputTarget>& outputs);

}  // namespace ruota
