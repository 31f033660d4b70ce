#include "script/outline_run.h"

#include "script/outline_file_rows.h"
#include "script/script_outputs.h"

namespace ruota {

std::string write_outline_files(const workshop::Outline& outline, const OutlineOptions& options) {
  for (const OutlineFileRow& row : kOutlineFileRows) {
    const std::optional<std::string>& path = options.*row.path;
    if (!path) continue;
    const std::string failure = write_output(*path, row.bytes(outline), "the outline");
    if (!failure.empty()) return failure;
  }
  return "";
}

}  // namespace ruota
