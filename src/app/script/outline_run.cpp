#include "script/outline_run.h"

#include "script/script_outputs.h"
#include "workshop/outline_files.h"

namespace ruota {

namespace {

workshop::Reason no_outline(const workshop::Reason& why) {
  return {why.code, "no outline: " + why.text};
}

}  // namespace

workshop::OrReason<workshop::Outline> outline_of_run(const RUOTA& r,
                                                     const OutlineOptions& options) {
  const workshop::OrReason<workshop::Wheel> wheel = workshop::wheel_of(r);
  if (!wheel) return no_outline(wheel.reason());
  workshop::ToothForm tooth = workshop::kTableTooth;
  tooth.backlash = options.backlash_mm.value_or(0);
  workshop::OutlineRequest request;
  request.bore_mm = options.bore_mm.value_or(0);
  request.tolerance_mm = options.tolerance_mm.value_or(workshop::kFinestToleranceMm);
  workshop::OrReason<workshop::Outline> got = workshop::wheel_outline(*wheel, tooth, request);
  if (!got) return no_outline(got.reason());
  return got;
}

std::string write_outline_files(const workshop::Outline& outline, const OutlineOptions& options) {
  if (options.svg_path) {
    const std::string failure =
        write_output(*options.svg_path, workshop::svg_outline(outline), "the outline");
    if (!failure.empty()) return failure;
  }
  if (options.dxf_path)
    return write_output(*options.dxf_path, workshop::dxf_outline(outline), "the outline");
  return "";
}

}  // namespace ruota
