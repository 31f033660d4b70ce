// The platform's floor for the figures of a written file: the least a program does to leave a
// file of BYTES bytes whole, as ruota-script leaves its outputs: the bytes made in memory,
// written to a new file beside the target, flushed to the disk, renamed over the target. It
// prints nothing.
//   ruota_minimal_file_writer FILE BYTES
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: ruota_minimal_file_writer FILE BYTES\n", stderr);
    return 2;
  }
  const std::string target = argv[1];
  const std::string bytes(std::strtoul(argv[2], nullptr, 10), 'x');
  const std::string temporary = target + ".part";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return 1;
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return 1;
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) return 1;
  return std::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : 1;
}
