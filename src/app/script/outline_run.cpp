#include "script/outline_run.h"

#include "platform/file/standard_output.h"
#include "platform/file/whole_file.h"
#include "workshop/outline_files.h"

namespace ruota {

OutlineOrReason outline_of_run(const RUOTA& r, const OutlineOptions& options) {
  const WheelOrReason wheel = whole_wheel(r);
  if (!wheel.wheel) return {std::nullopt, "no outline: " + wheel.reason};
  OutlineRequest request;
  request.backlash_mm = options.backlash_mm.value_or(0);
  request.bore_mm = options.bore_mm.value_or(0);
  request.tolerance_mm = options.tolerance_mm.value_or(kFinestToleranceMm);
  OutlineOrReason got = wheel_outline(*wheel.wheel, request);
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
  if (options.svg_path) {
    const std::string failure = write_to(*options.svg_path, svg_outline(outline));
    if (!failure.empty()) return failure;
  }
  if (options.dxf_path) return write_to(*options.dxf_path, dxf_outline(outline));
  return "";
}

}  // namespace ruota
