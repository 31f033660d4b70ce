#include "script/outline_run.h"

#include "script/outline_file_rows.h"
#include "script/script_outputs.h"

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
  workshop::OrReason<workshop::Outline> got =
      workshop::wheel_outline(*wheel, options.tooth(), options.request());
  if (!got) return no_outline(got.reason());
  return got;
}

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
