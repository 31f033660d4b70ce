#pragma once
// Standard output, and a line on standard error, every write checked: a full disk, a closed
// descriptor or a broken pipe (with SIGPIPE ignored) must not pass for success.
#include <string_view>

namespace ruota {

// Holds a closed standard stream open on /dev/null the wrong way round (standard input for
// writing, the outputs for reading), so that it still fails as closed, and no file the program
// opens takes its number and gets what was meant for it. Call first.
void hold_closed_standard_streams();

// Writes all of `bytes` and flushes them; false when they could not all be written.
bool write_standard_output(std::string_view bytes);

// Writes all of `bytes` to standard error and flushes them; false when they could not all be
// written.
bool write_standard_error(std::string_view bytes);

// Flushes and closes standard output at the end; false when anything written was lost.
bool close_standard_output();

}  // namespace ruota
