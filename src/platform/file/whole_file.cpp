#include "platform/file/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string_view>

#include "platform/file/error_text.h"
#include "platform/file/path_links.h"
#include "platform/file/pending_name.h"
#include "platform/safe_text.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Node's file layer takes every file it opens as seekable and writes it at an offset, which a
// pipe or a device refuses: this one is written as a stream.
EM_JS(void, ruota_file_as_stream, (int fd), { FS.getStream(fd).seekable = false; });
// Node's C library has stand-ins for the umask (all bits set) and the user (always root); the
// process's are node's.
EM_JS(int, ruota_file_umask, (), { return process.umask(); });
EM_JS(int, ruota_file_as_root, (), { return process.geteuid() == 0; });
#elif defined(O_TMPFILE)
#define RUOTA_UNNAMED_FILES 1
#endif

namespace ruota {

namespace {

[[noreturn]] void fail(const std::string& path, const std::string& why) {
  throw FileWriteError(safe_text(path) + ": " + why);
}

[[noreturn]] void fail_errno(const std::string& path, int error) {
  fail(path, error_text(error));
}

// Writes all of `bytes` to `fd`; the error number, or 0.
int write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// A stream that is not a file: written where it is, never created, removed or replaced.
void write_in_place(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) fail_errno(path, errno);
#ifdef __EMSCRIPTEN__
  ruota_file_as_stream(fd);
#endif
  const int error = write_all(fd, bytes);
  const int closed = ::close(fd) == 0 ? 0 : errno;
  if (error != 0) fail_errno(path, error);
  if (closed != 0 && closed != EINTR) fail_errno(path, closed);
}

// The permissions of a new file: what the umask leaves of rw-rw-rw-.
mode_t new_file_mode() {
#ifdef __EMSCRIPTEN__
  const auto mask = static_cast<mode_t>(ruota_file_umask());
#else
  const mode_t mask = ::umask(0);
  ::umask(mask);
#endif
  return 0666 & ~mask;
}

bool as_root() {
#ifdef __EMSCRIPTEN__
  return ruota_file_as_root() != 0;
#else
  return ::geteuid() == 0;
#endif
}

// What the new file takes over from the one it replaces, if any.
struct Replaced {
  bool exists = false;
  mode_t mode = 0;  // the new file's permissions
  uid_t owner = 0;
  gid_t group = 0;
};

// The permissions of a file that replaces `st`'s: its read, write and execute bits, never a
// set-user-id, set-group-id or sticky bit, which a new file must not be given unseen (and the
// sticky bit means nothing on a file).
Replaced replacing(const struct stat& st) {
  return {true, st.st_mode & 0777, st.st_uid, st.st_gid};
}

// Gives the new file the old one's owner and group. Root can, and must, or the file would change
// hands; another user keeps the group where it is one of theirs, and the file is then theirs, as
// with any program that saves a new file. "" or why not.
std::string keep_owner(int fd, const Replaced& old) {
  struct stat now {};
  if (::fstat(fd, &now) == 0 && now.st_uid == old.owner && now.st_gid == old.group) return "";
  if (::fchown(fd, old.owner, old.group) == 0) return "";
  if (as_root()) return std::string("cannot give the new file its owner: ") + error_text(errno);
  // Another user: the group where it is one of theirs; where it is not, theirs is as good.
  [[maybe_unused]] const int group_kept = ::fchown(fd, static_cast<uid_t>(-1), old.group);
  return "";
}

// The new file's bytes, owner and permissions, synced, so that it is whole on the disk before it
// takes the target's name. "" or why not.
std::string fill(int fd, std::string_view bytes, const Replaced& old) {
  if (const int error = write_all(fd, bytes)) return error_text(error);
  if (old.exists)
    if (std::string why = keep_owner(fd, old); !why.empty()) return why;
  if (::fchmod(fd, old.mode) != 0) return error_text(errno);
  if (::fsync(fd) != 0) return error_text(errno);
  return "";
}

// Closes a filled file; "" or why its bytes may not all be there.
std::string close_filled(int fd, std::string why) {
  if (::close(fd) != 0 && why.empty() && errno != EINTR) return error_text(errno);
  return why;
}

std::string cannot_make(int error) {
  return std::string("cannot make a temporary file beside it: ") + error_text(error);
}

#ifdef RUOTA_UNNAMED_FILES
constexpr int kMostNameTries = 100;

// Random bits for a temporary name; a name already taken is tried again with others.
std::uint64_t random_bits() {
  std::uint64_t bits = 0;
  if (::getentropy(&bits, sizeof bits) == 0) return bits;
  static std::uint64_t counter = 0;
  return (static_cast<std::uint64_t>(::getpid()) << 32) ^ (++counter * 0x9E3779B97F4A7C15u);
}

// .ruota- and six letters or digits, beside the target, for the instant between naming the
// unnamed file and renaming it.
std::string fresh_name(const std::string& folder) {
  static constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::uint64_t bits = random_bits();
  std::string name = folder + "/.ruota-";
  for (int i = 0; i < 6; ++i, bits /= kLetters.size()) name += kLetters[bits % kLetters.size()];
  return name;
}

// Gives the unnamed file `fd` the name `name` (it cannot replace a file); 0 or the error.
int link_unnamed(int fd, const std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  if (errno != ENOENT) return errno;
  // No /proc: the same by the descriptor, which only a privileged process may do.
  return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// Names the filled unnamed file beside the target and renames it over the target at once; the
// name is pending for that instant only. "" or why not.
std::string name_over(int fd, const std::string& folder, const std::string& target) {
  PendingName pending;
  std::string name;
  for (int tries = 0;; ++tries) {
    name = fresh_name(folder);
    int error = 0;
    {
      SignalsHeld held;
      error = link_unnamed(fd, name);
      if (error == 0) pending.set(name);
    }
    if (error == 0) break;
    if (error != EEXIST || tries == kMostNameTries) return error_text(error);
  }
  if (::rename(name.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(name.c_str());
    return error_text(error);
  }
  pending.clear();
  return "";
}

// Writes the file unnamed, so that an interrupted write leaves nothing behind whatever stops it,
// then names it only to rename it over the target. False when the file system has no unnamed
// files.
bool replace_by_unnamed_file(const std::string& shown, const std::string& target,
                             std::string_view bytes, const Replaced& old) {
  const std::string folder = folder_of(target);
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return false;
    fail(shown, cannot_make(errno));
  }
  std::string why = fill(fd, bytes, old);
  if (why.empty()) why = name_over(fd, folder, target);
  why = close_filled(fd, why);
  if (!why.empty()) fail(shown, why);
  return true;
}
#endif

// A new temporary file beside the target, filled and renamed over it; the name is pending
// all the while, so that a signal that ends the program removes it first.
void replace_by_named_file(const std::string& shown, const std::string& target,
                           std::string_view bytes, const Replaced& old) {
  PendingName pending;
  std::string temporary = folder_of(target) + "/.ruota-XXXXXX";
  int fd = -1;
  int error = 0;
  {
    SignalsHeld held;
    fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // O_EXCL: a new file of its own
    error = errno;
    if (fd >= 0) pending.set(temporary);
  }
  if (fd < 0) fail(shown, cannot_make(error));
  std::string why = close_filled(fd, fill(fd, bytes, old));
  if (why.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) why = error_text(errno);
  if (!why.empty()) {
    ::unlink(temporary.c_str());
    fail(shown, why);
  }
}

void replace_file(const std::string& shown, const std::string& target, std::string_view bytes,
                  const Replaced& old) {
#ifdef RUOTA_UNNAMED_FILES
  if (replace_by_unnamed_file(shown, target, bytes, old)) return;
#endif
  replace_by_named_file(shown, target, bytes, old);
}

}  // namespace

void write_whole_file(const std::string& path, std::string_view bytes) {
  if (path.empty()) fail(path, "no file name");
  const LinkEnd end = end_of_links(path);
  if (end.error != 0) fail_errno(path, end.error);
  if (end.descriptor) {
    write_in_place(path, bytes);
    return;
  }
  struct stat st {};
  if (::stat(end.path.c_str(), &st) != 0) {
    if (errno != ENOENT) fail_errno(path, errno);
    Replaced none;
    none.mode = new_file_mode();
    replace_file(path, end.path, bytes, none);
    return;
  }
  if (S_ISDIR(st.st_mode)) fail(path, "is a folder, not a file");
  if (S_ISBLK(st.st_mode)) fail(path, "is a block device: not written");
  if (!S_ISREG(st.st_mode)) {  // a character device, a FIFO
    write_in_place(path, bytes);
    return;
  }
  replace_file(path, end.path, bytes, replacing(st));
}

}  // namespace ruota
