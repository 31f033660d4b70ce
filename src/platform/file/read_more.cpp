#include "platform/file/read_more.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace ruota {

ssize_t read_more(int fd, std::string& buffer, std::size_t size, int& error) {
  const std::size_t had = buffer.size();
  buffer.resize(had + size);
  ssize_t n = 0;
  for (;;) {
    n = ::read(fd, buffer.data() + had, size);
    if (n >= 0) break;
    if (errno == EINTR) continue;
    if (errno == EAGAIN) {  // a descriptor left non-blocking: wait for it
      pollfd wait{fd, POLLIN, 0};
      ::poll(&wait, 1, -1);
      continue;
    }
    error = errno;
    break;
  }
  buffer.resize(had + static_cast<std::size_t>(n > 0 ? n : 0));
  return n;
}

}  // namespace ruota
