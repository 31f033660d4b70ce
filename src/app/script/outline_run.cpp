#include "script/outline_run.h"

#include "platform/file/standard_output.h"
#include "platform/file/whole_file.h"
#include "script/outline_file_rows.h"

namespace ruota {

OutlineOrReason outline_of_run(const RUOTA& r, const OutlineOptions& options) {
  const WheelOrReason wheel = whole_wheel(r);
  if (!wheel.wheel) return {std::nullopt, "no outline: " + wheel.reason};
  OutlineOrReason got = wheel_outline(*wheel.wheel, options.request());
  if (!got.outline) got.reason = "no outline: " + got.reason;
  return got;
}

namespace {

// "-" is standard output.
std::string write_to(const std::string& path, const std::string& bytes) {
  if (path == "-")
    return write_standard_output(bytes) ? "" : "cannot write the outline to standard output";
  try {
    write_whole_file(path, bytes);
  } catch (const FileWriteError& e) {
    return std::string("cannot write ") + e.what();
  }
  return "";
}

}  // namespace

std::string write_outline_files(const Outline& outline, const OutlineOptions& options) {
  for (const OutlineFileRow& row : kOutlineFileRows) {
    const std::optional<std::string>& path = options.*row.path;
    if (!path) continue;
    const std::string failure = write_to(*path, row.bytes(outline));
    if (!failure.empty()) return failure;
  }
  return "";
}

}  // namespace ruota
