#pragma once
// What ruota-script --json writes about a stopped run: one JSON object on one line.
#include <string>
#include <string_view>

#include "script/script_run.h"

namespace ruota {

// {"screen":..,"state":..,"beeps":..,"ruota":{..},"speeds":[..],"rows":[..]}, without a line end.
// `speeds` is empty until the results table has been drawn in the calculation.
std::string json_report(const ScriptedRun& run);

// {"line":N,"error":"..."}: a line of a batch that is not a key script.
std::string json_line_error(long line, std::string_view error);

}  // namespace ruota
