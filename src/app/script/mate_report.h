#pragma once
// --mate's answer for the wheel named (workshop_report.h says how it is written).
#include <string>

#include "script/named_wheel.h"
#include "script/workshop_request.h"
#include "workshop/mate.h"

namespace ruota {

// The mate of `named` with its tooth, as mate_answer writes it (its warnings for the page's
// panel), or workshop/mate.h's refusal.
workshop::OrReason<workshop::Mate> mate_of(const NamedWheel& named, const WorkshopRequest& request);
// The pair as text or JSON: the mate cut with the same tooth, the speed rows those of the
// results table for the wheel's count and module.
workshop::OrReason<std::string> mate_answer(const NamedWheel& named, const WorkshopRequest& request,
                                            bool json);

}  // namespace ruota
