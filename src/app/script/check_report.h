#pragma once
// --check's answer for the table's wheel (workshop_report.h says how it is written).
#include <string>

#include "script/workshop_request.h"
#include "workshop/check.h"

namespace ruota {

// The check of `wheel` with the table's tooth as text or JSON, or workshop/check.h's refusal.
workshop::OrReason<std::string> check_answer(const workshop::Wheel& wheel,
                                             const WorkshopRequest& request, bool json);

}  // namespace ruota
