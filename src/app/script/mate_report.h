#pragma once
// --mate's answer for the table's wheel (workshop_report.h says how it is written).
#include <string>

#include "gear/ruota.h"
#include "script/workshop_request.h"
#include "workshop/mate.h"

namespace ruota {

// The mate of `wheel`, the wheel of the table `table`, with the table's tooth as text or JSON,
// or workshop/mate.h's refusal; the mate by the table's formulas, the speed rows the table's.
// The mate itself, as mate_answer writes it (its warnings for the page's panel).
workshop::OrReason<workshop::Mate> table_mate(const workshop::Wheel& wheel, const RUOTA& table,
                                              const WorkshopRequest& request);
workshop::OrReason<std::string> mate_answer(const workshop::Wheel& wheel, const RUOTA& table,
                                            const WorkshopRequest& request, bool json);

}  // namespace ruota
