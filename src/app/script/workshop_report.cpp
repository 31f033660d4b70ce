// --check and --mate: the wheel named, then the mode's answer (identify_answer is
// identify_report.cpp's).
#include "script/workshop_report.h"

#include "script/check_report.h"
#include "script/mate_report.h"
#include "script/named_wheel.h"

namespace ruota {

workshop::OrReason<std::string> wheel_answer(const WorkshopRequest& request,
                                             const WheelOptions& wheel, const RUOTA* table,
                                             bool json) {
  const workshop::OrReason<NamedWheel> named = named_wheel(wheel, table);
  if (!named) return named.reason();
  if (request.kind == WorkshopRequest::Kind::check)
    return check_answer(*named, request, json,
                        wheel.named() ? wheel.diametral_pitch : std::nullopt);
  return mate_answer(*named, request, json);
}

std::vector<WarningNote> wheel_warnings(const WorkshopRequest& request, const WheelOptions& wheel,
                                        const RUOTA* table) {
  std::vector<WarningNote> notes;
  const workshop::OrReason<NamedWheel> named = named_wheel(wheel, table);
  if (!named) return notes;
  if (request.kind == WorkshopRequest::Kind::check) {
    if (const auto c = check_of(*named, request))
      for (const workshop::CheckWarning w : c->warnings) notes.push_back(warning_note(w));
  } else if (const auto m = mate_of(*named, request)) {
    for (const workshop::MateWarning w : m->warnings) notes.push_back(warning_note(w));
  }
  return notes;
}

}  // namespace ruota
