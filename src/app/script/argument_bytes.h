#pragma once
// The command line's arguments as the bytes the program was given. Under node they reach the
// program decoded as UTF-8 and encoded again, each maximal subpart of a malformed sequence
// turned into U+FFFD; a file's name, and a message that quotes an argument, must be the same in
// both builds, so there they are read again from the process's own command line where the
// system shows it (/proc/self/cmdline). Keys are the same either way: the key syntax reads
// malformed bytes as node does.
#include <string>
#include <vector>

namespace ruota {

// argv[1] onwards.
std::vector<std::string> argument_bytes(int argc, char** argv);

}  // namespace ruota
