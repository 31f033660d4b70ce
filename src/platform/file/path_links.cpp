#include "platform/file/path_links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace ruota {

namespace {

constexpr int kMostLinks = 40;  // as the kernel's own limit on a chain of links

bool in_proc(const std::string& path) {
  return std::string_view(real_path(folder_of(path))).starts_with("/proc/");
}

}  // namespace

std::string real_path(const std::string& path) {
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return "";
  std::string resolved = real;
  std::free(real);
  return resolved;
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

LinkEnd end_of_links(const std::string& path) {
  LinkEnd end{path};
  for (int links = 0; links < kMostLinks; ++links) {
    struct stat st {};
    if (::lstat(end.path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return end;
    if (in_proc(end.path)) {
      end.descriptor = true;
      return end;
    }
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(end.path.c_str(), target.data(), target.size());
    if (n < 0) {
      end.error = errno;
      return end;
    }
    target.resize(static_cast<std::size_t>(n));
    end.path = target.starts_with('/') ? target : folder_of(end.path) + "/" + target;
  }
  end.error = ELOOP;
  return end;
}

int descriptor_named(const std::string& path) {
  const LinkEnd end = end_of_links(path);
  if (end.error != 0) return -1;
  const std::size_t slash = end.path.rfind('/');
  if (slash == std::string::npos) return -1;
  const std::string number = end.path.substr(slash + 1);
  if (number.empty() || number.size() > 9 ||
      number.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  const std::string own = real_path("/proc/self/fd");
  if (own.empty() || real_path(folder_of(end.path)) != own) return -1;
  return std::atoi(number.c_str());
}

}  // namespace ruota
