#include "platform/file/output_targets.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/file/path_links.h"

namespace ruota {

namespace {

// Where an output's bytes land.
struct Place {
  int stream = -1;
  bool exists = false;  // then dev and ino say which file
  dev_t dev = 0;
  ino_t ino = 0;
  std::string resolved;  // a file that is not there yet: its path, links and dots resolved
};

bool is_null_device(const struct stat& st) {
  static struct stat null {};
  static const bool known = ::stat("/dev/null", &null) == 0;
  return known && st.st_dev == null.st_dev && st.st_ino == null.st_ino;
}

void take_file(Place& place, const struct stat& st) {
  if (is_null_device(st)) return;
  place.exists = true;
  place.dev = st.st_dev;
  place.ino = st.st_ino;
}

// Node's C library cannot tell what a standard stream is open on, but /proc can.
Place stream_place(int stream) {
  Place place;
  place.stream = stream;
  struct stat st {};
  if (::fstat(stream, &st) == 0 ||
      ::stat(("/proc/self/fd/" + std::to_string(stream)).c_str(), &st) == 0)
    take_file(place, st);
  return place;
}

Place file_place(const std::string& path) {
  Place place;
  const LinkEnd end = end_of_links(path);
  if (end.error != 0) return place;  // a loop goes nowhere: its write fails, harming nothing
  struct stat st {};
  if (::stat(end.path.c_str(), &st) == 0) {
    take_file(place, st);
  } else if (errno == ENOENT) {
    const std::string folder = real_path(folder_of(end.path));
    const std::string name = end.path.substr(end.path.rfind('/') + 1);
    place.resolved = folder.empty()
                         ? std::filesystem::absolute(end.path).lexically_normal().string()
                         : (folder == "/" ? "" : folder) + "/" + name;
  }
  return place;
}

Place place_of(const OutputTarget& output) {
  return output.stream >= 0 ? stream_place(output.stream) : file_place(output.path);
}

const char* stream_name(int stream) {
  return stream == 1 ? "standard output" : "standard error";
}

// Why `a` and `b` clash, or "".
std::string clash(const OutputTarget& a, const Place& pa, const OutputTarget& b, const Place& pb) {
  if (pa.stream >= 0 && pb.stream >= 0) {
    if (pa.stream != pb.stream) return "";
    return a.name + " and " + b.name + " both write to " + stream_name(pa.stream);
  }
  const bool same = (pa.exists && pb.exists && pa.dev == pb.dev && pa.ino == pb.ino) ||
                    (!pa.resolved.empty() && pa.resolved == pb.resolved);
  return same ? a.name + " and " + b.name + " write to the same file" : "";
}

}  // namespace

std::string shared_target(const std::vector<OutputTarget>& outputs) {
  std::vector<Place> places;
  for (const OutputTarget& output : outputs) places.push_back(place_of(output));
  for (std::size_t i = 0; i < outputs.size(); ++i)
    for (std::size_t j = i + 1; j < outputs.size(); ++j)
      if (std::string why = clash(outputs[i], places[i], outputs[j], places[j]); !why.empty())
        return why;
  return "";
}

}  // namespace ruota
