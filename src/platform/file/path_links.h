#pragma once
// Where a path leads through its symbolic links, as the file writer and the check of a run's
// outputs both see it: a link into /proc (as /dev/stdout and /dev/fd/N lead to) stands for an
// open descriptor, whatever its text says ("pipe:[..]", a deleted file), and is not followed.
#include <string>

namespace ruota {

// The folder a path's last name is in: "." for a bare name.
std::string folder_of(const std::string& path);

// The path with its links and dots resolved, or "" when it leads nowhere.
std::string real_path(const std::string& path);

struct LinkEnd {
  std::string path;         // the chain's last name: a file, nothing, or a link of /proc
  bool descriptor = false;  // that last name is a link of /proc, an open descriptor's
  int error = 0;            // why the chain could not be followed (ELOOP: too many links), or 0
};

// Follows `path` through its symbolic links, relative ones from the folder of the link.
LinkEnd end_of_links(const std::string& path);

// N when `path` leads to this process's own /proc/self/fd/N (/dev/stdout, /dev/fd/1 ...),
// whether or not that descriptor is open; otherwise -1.
int descriptor_named(const std::string& path);

}  // namespace ruota
