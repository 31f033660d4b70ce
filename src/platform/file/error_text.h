#pragma once
// What an error number means, in the program's own words: the node build's C library words them
// otherwise ("Symbolic link loop"), and both builds must say the same of the same failure.
namespace ruota {

// The text for `error` (an errno value): the GNU C library's wording for every error a file or a
// stream may give, else the C library's own.
const char* error_text(int error);

}  // namespace ruota
