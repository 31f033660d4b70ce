#pragma once
// --check's answer for the wheel named (workshop_report.h says how it is written).
#include <optional>
#include <string>

#include "script/named_wheel.h"
#include "script/workshop_request.h"
#include "workshop/check.h"

namespace ruota {

// The check of `named` with its tooth as text or JSON, or workshop/check.h's refusal; for a
// wheel named by its `diametral_pitch` the text's lengths to four decimals beside inches.
workshop::OrReason<std::string> check_answer(const NamedWheel& named,
                                             const WorkshopRequest& request, bool json,
                                             std::optional<double> diametral_pitch = {});

// The check itself, as the answer and the page's warnings take it.
workshop::OrReason<workshop::Check> check_of(const NamedWheel& named,
                                             const WorkshopRequest& request);

}  // namespace ruota
