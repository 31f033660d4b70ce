#include "platform/file/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/safe_text.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Node's file layer takes every file it opens as seekable and writes it at an offset, which a
// pipe or a device refuses: this one is written as a stream.
EM_JS(void, ruota_file_as_stream, (int fd), { FS.getStream(fd).seekable = false; });
// Node's C library has a stand-in umask (all bits set); the process's is node's.
EM_JS(int, ruota_file_umask, (), { return process.umask(); });
#endif

namespace ruota {

namespace {

constexpr int kMostLinks = 40;  // as the kernel's own limit on a chain of links

[[noreturn]] void fail(const std::string& path, const std::string& why) {
  throw FileWriteError(safe_text(path) + ": " + why);
}

[[noreturn]] void fail_errno(const std::string& path, int error) {
  fail(path, std::strerror(error));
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

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A link that lives in /proc (as /dev/stdout and /dev/fd/N lead to) stands for an open
// descriptor, whatever its text says ("pipe:[..]", a deleted file), not for a file.
bool in_proc(const std::string& path) {
  char* real = ::realpath(folder_of(path).c_str(), nullptr);
  if (!real) return false;
  const bool proc = std::string_view(real).starts_with("/proc/");
  std::free(real);
  return proc;
}

// Where a chain of symbolic links leads; `descriptor` when it reaches a link of /proc, which is
// then not followed.
std::string end_of_links(const std::string& path, bool& descriptor) {
  std::string at = path;
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    if (in_proc(at)) {
      descriptor = true;
      return at;
    }
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
    if (n < 0) fail_errno(path, errno);
    target.resize(static_cast<std::size_t>(n));
    at = target.starts_with('/') ? target : folder_of(at) + "/" + target;
  }
  fail_errno(path, ELOOP);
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

// A temporary file beside `target`, written whole and synced, then renamed over it.
void replace_file(const std::string& shown, const std::string& target, std::string_view bytes,
                  mode_t mode) {
  std::string temporary = folder_of(target) + "/.ruota-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // O_EXCL: a new file of its own
  if (fd < 0)
    fail(shown, std::string("cannot make a temporary file beside it: ") + std::strerror(errno));
  int error = write_all(fd, bytes);
  if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;  // whole on the disk before it is renamed
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    fail_errno(shown, error);
  }
}

}  // namespace

void write_whole_file(const std::string& path, std::string_view bytes) {
  if (path.empty()) fail(path, "no file name");
  bool descriptor = false;
  const std::string target = end_of_links(path, descriptor);
  if (descriptor) {
    write_in_place(path, bytes);
    return;
  }
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) fail_errno(path, errno);
    replace_file(path, target, bytes, new_file_mode());
    return;
  }
  if (S_ISDIR(st.st_mode)) fail(path, "is a folder, not a file");
  if (S_ISBLK(st.st_mode)) fail(path, "is a block device: not written");
  if (!S_ISREG(st.st_mode)) {  // a character device, a FIFO
    write_in_place(path, bytes);
    return;
  }
  replace_file(path, target, bytes, st.st_mode & 07777);
}

}  // namespace ruota
