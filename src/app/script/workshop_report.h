#pragma once
// The workshop's answers as ruota-script writes them: text with the program's Italian labels, or
// one line of JSON with English names and every number the shortest decimal that reads back as
// the same double (a stored float of the table as the shortest that reads back as the float).
// The page's panel shows the same JSON, made by this same code.
#include <string>
#include <vector>

#include "gear/ruota.h"
#include "script/workshop_request.h"
#include "workshop/mate.h"

namespace ruota {

struct WorkshopAnswer {
  bool ok = false;
  std::string output;  // with its line end
  std::string error;   // when not ok: one line, without the program's name
  std::vector<workshop::MateWarning> warnings{};  // --mate's, in the answer's order
};

// --identify.
WorkshopAnswer identify_answer(const WorkshopRequest& request, bool json);
// --check and --mate for the wheel of the table `table` that a key script computed.
WorkshopAnswer wheel_answer(const WorkshopRequest& request, const RUOTA& table, bool json);

}  // namespace ruota
