#pragma once
// Where the window saves its pictures: the user's pictures folder, as the XDG user directories
// name it, and a file name that tells when.
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ruota {

// $XDG_PICTURES_DIR; else the XDG_PICTURES_DIR line of $XDG_CONFIG_HOME/user-dirs.dirs
// (~/.config when unset), as xdg-user-dir reads it; else ~/Pictures. None without a home.
std::optional<std::filesystem::path> pictures_folder();

// The XDG_PICTURES_DIR entry of a user-dirs.dirs text ("$HOME/Bilder" or an absolute path),
// with $HOME replaced; none when the text has no usable entry.
std::optional<std::filesystem::path> pictures_entry(std::string_view user_dirs,
                                                    const std::filesystem::path& home);

// "ruota-2026-12-22-073015.png" for that local time; `repeat` > 1 adds "-2", "-3" ... for a
// second picture in the same second.
std::string picture_file_name(const std::tm& local_time, int repeat = 1);

}  // namespace ruota
