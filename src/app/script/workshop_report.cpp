// --check and --mate: the wheel the keys computed, then the mode's answer (identify_answer is
// identify_report.cpp's).
#include "script/workshop_report.h"

#include "script/check_report.h"
#include "script/mate_report.h"
#include "workshop/ranges.h"

namespace ruota {

workshop::OrReason<std::string> wheel_answer(const WorkshopRequest& request, const RUOTA& table,
                                             bool json) {
  const workshop::OrReason<workshop::Wheel> wheel = workshop::wheel_of(table);
  if (!wheel) return wheel.reason();
  if (auto reason = workshop::module_out_of_range(wheel->module)) return *reason;
  if (request.kind == WorkshopRequest::Kind::check) return check_answer(*wheel, request, json);
  return mate_answer(*wheel, table, request, json);
}

}  // namespace ruota
