#include "platform/file/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Node puts /dev/null, open for reading and writing, where it finds a standard stream closed, so
// that output would vanish without an error. Such a stream is given a descriptor open the wrong
// way round, as below, so that it fails as the closed one would. Without /proc nothing is
// known, and nothing done.
EM_JS(void, ruota_hold_node_closed_streams, (), {
  const fs = require('fs');
  for (const fd of[0, 1, 2]) {
    try {
      if (fs.readlinkSync('/proc/self/fd/' + fd) != '/dev/null') continue;
      const info = fs.readFileSync('/proc/self/fdinfo/' + fd, 'utf8');
      const flags = parseInt(info.slice(info.indexOf('flags:') + 6).trim(), 8);
      if ((flags & 3) == 2) FS.streams[fd].nfd = fs.openSync('/dev/null', fd == 0 ? 'w' : 'r');
    } catch (e) {
    }
  }
});
#endif

namespace ruota {

void hold_closed_standard_streams() {
#ifdef __EMSCRIPTEN__
  ruota_hold_node_closed_streams();
#endif
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    if (held >= 0 && held != fd) ::close(held);  // not the lowest free number: leave it
  }
}

bool write_standard_output(std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() &&
         std::fflush(stdout) == 0;
}

bool write_standard_error(std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stderr) == bytes.size() &&
         std::fflush(stderr) == 0;
}

bool close_standard_output() {
  const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
  return std::fclose(stdout) == 0 && flushed;
}

}  // namespace ruota
