#include "script/outline_run.h"

#include "script/outline_file_rows.h"
#include "script/script_outputs.h"

namespace ruota {

OutlineOrReason outline_of_run(const RUOTA& r, const OutlineOptions& options) {
  const WheelOrReason wheel = whole_wheel(r);
  if (!wheel.wheel) return {std::nullopt, "no outline: " + wheel.reason};
  OutlineOrReason got = wheel_outline(*wheel.wheel, options.request());
  if (!got.outline) got.reason = "no outline: " + got.reason;
  return got;
}

std::string write_outline_files(const Outline& outline, const OutlineOptions& options) {
  for (const OutlineFileRow& row : kOutlineFileRows) {
    const std::optional<std::string>& path = options.*row.path;
    if (!path) continue;
    const std::string failure = write_output(*path, row.bytes(outline), "the outline");
    if (!failure.empty()) return failure;
  }
  return "";
}

}  // namespace ruota
