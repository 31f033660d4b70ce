#pragma once
// Every file the programs write goes through here, so that it is written whole or not at all and
// nothing else is harmed: a regular file is written to a new temporary file beside it and renamed
// over it only when complete; on failure the temporary file goes and the target stays as it was.
// Where the file system allows it, the new file has no name while it is written (O_TMPFILE) and
// gets one only for the instant before the rename, so that nothing is left behind however the
// program is stopped; elsewhere (and under node) its temporary name is removed when SIGINT,
// SIGTERM or SIGHUP ends the program (pending_name.h), and only SIGKILL may leave it.
//
// What the path names decides how:
// - nothing, or a regular file: replaced as above. A replaced file keeps its read, write and
//   execute permissions, never a set-user-id, set-group-id or sticky bit; and its owner and
//   group when root writes it (another user keeps the group where it is one of theirs);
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

// One line naming the path (made safe for a terminal) and why it could not be written, in the
// program's own words (error_text.h).
struct FileWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws FileWriteError.
void write_whole_file(const std::string& path, std::string_view bytes);

}  // namespace ruota
