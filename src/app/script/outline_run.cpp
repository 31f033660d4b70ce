#include "script/outline_run.h"

#include "script/script_outputs.h"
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

std::string write_outline_files(const Outline& outline, const OutlineOptions& options) {
  if (options.svg_path) {
    const std::string failure =
        write_output(*options.svg_path, svg_outline(outline), "the outline");
    if (!failure.empty()) return failure;
  }
  if (options.dxf_path) return write_output(*options.dxf_path, dxf_outline(outline), "the outline");
  return "";
}

}  // namespace ruota
