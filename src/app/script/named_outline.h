#pragma once
// The outline of the wheel a command line names, as ruota-script's files and the page's door
// take it.
#include "gear/ruota.h"
#include "script/outline_options.h"
#include "script/wheel_options.h"
#include "workshop/outline.h"

namespace ruota {

// The outline of the wheel `wheel` names, or without --teeth of the run's wheel `table`
// (script/named_wheel.h), as asked, with its tooth and the backlash asked, or the one-line
// reason there is none, "no outline: " and the workshop's (exit 2).
workshop::OrReason<workshop::Outline> outline_of(const WheelOptions& wheel, const RUOTA* table,
                                                 const OutlineOptions& options);

}  // namespace ruota
