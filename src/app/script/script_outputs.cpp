#include "script/script_outputs.h"

#include "platform/file/output_targets.h"
#include "platform/file/path_links.h"
#include "platform/file/standard_output.h"
#include "platform/file/whole_file.h"

namespace ruota {

bool names_standard_output(const std::string& path) {
  return path == "-" || descriptor_named(path) == 1;
}

std::vector<std::pair<std::string, std::string>> file_outputs(const ScriptOptions& options) {
  const std::pair<const char*, const std::optional<std::string>*> rows[] = {
      {"--png", &options.png_path},
      {"--svg", &options.outline.svg_path},
      {"--dxf", &options.outline.dxf_path},
      {"--pdf", &options.sheet.pdf_path},
  };
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& [option, path] : rows)
    if (*path) files.emplace_back(option, **path);
  return files;
}

bool screen_on_standard_output(const ScriptOptions& options) {
  if (options.wheel.named() && !options.workshop) return false;  // no screen to show
  if (options.json) return true;
  for (const auto& file : file_outputs(options))
    if (names_standard_output(file.second)) return false;
  return true;
}

std::string outputs_clash(const ScriptOptions& options) {
  std::vector<OutputTarget> targets;
  if (screen_on_standard_output(options))
    targets.push_back({options.json ? "--json" : "the screen", "", 1});
  if (options.status) targets.push_back({"--status", "", 2});
  for (const auto& [option, path] : file_outputs(options)) {
    if (names_standard_output(path))
      targets.push_back({option, "", 1});
    else
      targets.push_back({option, path});
  }
  return shared_target(targets);
}

std::string write_output(const std::string& path, std::string_view bytes, const std::string& what) {
  if (names_standard_output(path))
    return write_standard_output(bytes) ? "" : "cannot write " + what + " to standard output";
  try {
    write_whole_file(path, bytes);
  } catch (const FileWriteError& e) {
    return std::string("cannot write ") + e.what();
  }
  return "";
}

}  // namespace ruota
