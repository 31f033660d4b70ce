#include "script/named_wheel.h"

#include "results/mate_table.h"
#include "workshop/ranges.h"

namespace ruota {

workshop::OrReason<NamedWheel> named_wheel(const WheelOptions& options, const RUOTA* table,
                                           double backlash) {
  const workshop::ToothForm tooth = options.tooth(backlash);
  if (options.named()) {
    const double module = options.module_mm();
    const workshop::OrReason<workshop::Wheel> cut =
        workshop::wheel_cut(*options.teeth, module, tooth);
    if (!cut) return cut.reason();
    return NamedWheel{*cut, tooth, options.shift_given,
                      mate_table_wheel(static_cast<float>(module), *options.teeth, false)};
  }
  if (!table) return workshop::refused(workshop::Refusal::no_wheel, "the keys computed no wheel");
  const workshop::OrReason<workshop::Wheel> of_table = workshop::wheel_of(*table);
  if (!of_table) return of_table.reason();
  const workshop::OrReason<workshop::Wheel> cut =
      workshop::wheel_cut(of_table->teeth, of_table->module, tooth);
  if (!cut) return cut.reason();
  return NamedWheel{*cut, tooth, options.shift_given, *table};
}

}  // namespace ruota
