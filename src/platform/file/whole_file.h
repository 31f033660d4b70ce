#pragma once
// Every file the programs write goes through here, so that it is written whole or not at all and
// nothing else is harmed: a regular file is written to a new temporary file beside it and renamed
// over it only when complete; on failure the temporary file goes and the target stays as it was.
//
// What the path names decides how:
// - nothing, or a regular file: replaced as above (an existing file keeps its permissions);
// - a symbolic link: followed to what it points at, which is then written as above; the link
//   stays (a link to nothing gets its file, as the shell's `>` would);
// - a link into /proc (/dev/stdout, /dev/fd/N), a character device (/dev/null, a terminal), a
//   FIFO: an open stream, not a file: written directly, never removed or replaced;
// - a directory or a block device: refused.
// "-" is an ordinary name here: a caller that means standard output says so itself.
#include <stdexcept>
#include <string>
#include <string_view>

namespace ruota {

// One line naming the path (made safe for a terminal) and why it could not be written.
struct FileWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws FileWriteError.
void write_whole_file(const std::string& path, std::string_view bytes);

}  // namespace ruota
