#pragma once
// The workshop's answers as ruota-script writes them: text with the program's Italian labels, or
// one line of JSON with English names and every number the shortest decimal that reads back as
// the same double (a stored float of the table as the shortest that reads back as the float).
// The page's panel shows the same JSON, made by this same code. Each mode's JSON and text sit
// together: identify_report.cpp, check_report.cpp, mate_report.cpp.
#include <string>
#include <vector>

#include "gear/ruota.h"
#include "script/warning_labels.h"
#include "script/wheel_options.h"
#include "script/workshop_request.h"
#include "workshop/or_reason.h"

namespace ruota {

// --identify's request as the workshop takes it.
workshop::IdentifyRequest identify_request(const WorkshopRequest& request);
// --identify: the answer with its line end, or the workshop's refusal (one line, without the
// program's name).
workshop::OrReason<std::string> identify_answer(const WorkshopRequest& request, bool json);
// --check and --mate for the wheel `wheel` names, or without --teeth the wheel of the table
// `table` that a key script computed (script/named_wheel.h): refused also when the keys left no
// wheel (no_wheel) or its module is out of range (out_of_range).
workshop::OrReason<std::string> wheel_answer(const WorkshopRequest& request,
                                             const WheelOptions& wheel, const RUOTA* table,
                                             bool json);
// The warnings of that answer, each with its label; none when it is refused.
std::vector<WarningNote> wheel_warnings(const WorkshopRequest& request, const WheelOptions& wheel,
                                        const RUOTA* table);

}  // namespace ruota
