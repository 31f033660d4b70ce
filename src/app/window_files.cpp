#include "window_files.h"

#include "script/sheet_run.h"
#include "workshop/outline_files.h"

namespace ruota {

namespace {

// The outline ruota-script draws when no outline option is given, or why there is none.
OutlineOrReason plain_outline(const RUOTA& r) {
  const WheelOrReason wheel = whole_wheel(r);
  if (!wheel.wheel) return {std::nullopt, "nessuna ruota intera da 5 a 10000 denti calcolata"};
  return wheel_outline(*wheel.wheel, {});
}

}  // namespace

OutlineFiles window_outline_files(const RUOTA& r) {
  const OutlineOrReason got = plain_outline(r);
  if (!got.outline) return {{}, {}, got.reason};
  return {svg_outline(*got.outline), dxf_outline(*got.outline), {}};
}

SheetFile window_sheet_file(const RUOTA& r) {
  const OutlineOrReason got = plain_outline(r);
  if (!got.outline) return {{}, got.reason};
  PdfBytesOrReason sheet = sheet_pdf(*got.outline, SheetOptions{});
  if (!sheet.pdf) return {{}, sheet.reason};
  return {std::move(*sheet.pdf), {}};
}

}  // namespace ruota
