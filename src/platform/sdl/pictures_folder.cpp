/*
 * Picks the folder from the first source that gives one, and builds a file name from a local time.
 * pictures_folder does the reading of environment and file, and hands the file's text to
 * pictures_entry, which works on that text alone. Nothing here makes the folder or looks whether a
 * name is taken; the caller does both, raising `repeat` until a name is free.
 */
#include "platform/sdl/pictures_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ruota {

namespace {

std::optional<std::string> environment(const char* name) {
  // A variable set to nothing counts as unset, so the search goes on to the next source.
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

std::string read_file(const std::filesystem::path& file) {
  // A file that cannot be opened reads as empty text, in which pictures_entry finds no entry.
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::optional<std::filesystem::path> pictures_entry(std::string_view user_dirs,
                                                    const std::filesystem::path& home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  std::optional<std::filesystem::path> found;
  while (!user_dirs.empty()) {
    const std::size_t end = user_dirs.find('\n');
    std::string_view line = user_dirs.substr(0, end);
    user_dirs = end == std::string_view::npos ? std::string_view{} : user_dirs.substr(end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    const std::size_t close = line.find('"');
    if (close == std::string_view::npos) continue;
    const std::string_view value = line.substr(0, close);
    // "$HOME/Bilder" leaves "/Bilder", and relative_path makes that "Bilder": joining an absolute
    // path would discard `home`. Any other relative value is passed over and leaves an earlier
    // entry standing.
    if (value == "$HOME" || value.starts_with("$HOME/"))
      found = home /
              std::filesystem::path(value.substr(std::string_view("$HOME").size())).relative_path();
    else if (value.starts_with('/'))
      found = std::filesystem::path(value);
  }
  return found;  // the last entry counts, as when the file is sourced
}

std::optional<std::filesystem::path> pictures_folder() {
  if (auto set = environment("XDG_PICTURES_DIR")) return std::filesystem::path(*set);
  const auto home = environment("HOME");
  if (!home) return std::nullopt;
  const std::filesystem::path config = environment("XDG_CONFIG_HOME").value_or(*home + "/.config");
  if (auto entry = pictures_entry(read_file(config / "user-dirs.dirs"), *home)) return entry;
  return std::filesystem::path(*home) / "Pictures";
}

std::string picture_file_name(const std::tm& local_time, int repeat) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local_time);
  std::string name = std::string("ruota-") + stamp;
  if (repeat > 1) name += "-" + std::to_string(repeat);
  return name + ".png";
}

}  // namespace ruota
