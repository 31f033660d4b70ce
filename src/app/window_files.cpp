#include "window_files.h"

#include "script/sheet_run.h"
#include "workshop/outline_files.h"
#include "workshop/ranges.h"
#include "workshop/tooth_name.h"

namespace ruota {

namespace {

namespace workshop = ruota::workshop;

// The outline ruota-script draws when no outline option is given: the table's N and M cut with
// ISO's rack at 20°, unshifted; or why there is none.
workshop::OrReason<workshop::Outline> plain_outline(const RUOTA& r) {
  const workshop::OrReason<workshop::Wheel> table = workshop::wheel_of(r);
  if (!table)
    return workshop::Reason{table.reason().code,
                            "nessuna ruota intera da " + std::to_string(workshop::kMinTeeth) +
                                " a " + std::to_string(workshop::kMaxTeeth) + " denti calcolata"};
  const workshop::ToothForm tooth{};
  const workshop::OrReason<workshop::Wheel> wheel =
      workshop::wheel_cut(table->teeth, table->module, tooth);
  if (!wheel) return wheel.reason();
  return workshop::wheel_outline(*wheel, tooth, {});
}

}  // namespace

OutlineFiles window_outline_files(const RUOTA& r) {
  const workshop::OrReason<workshop::Outline> got = plain_outline(r);
  if (!got) return {{}, {}, got.reason().text};
  return {workshop::svg_outline(*got),
          workshop::dxf_outline(*got),
          {},
          workshop::tooth_name(got->tooth)};
}

SheetFile window_sheet_file(const RUOTA& r) {
  const workshop::OrReason<workshop::Outline> got = plain_outline(r);
  if (!got) return {{}, got.reason().text};
  PdfBytesOrReason sheet = sheet_pdf(*got, SheetOptions{});
  if (!sheet.pdf) return {{}, sheet.reason};
  return {std::move(*sheet.pdf), {}, workshop::tooth_name(got->tooth)};
}

}  // namespace ruota
