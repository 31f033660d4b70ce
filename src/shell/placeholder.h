#pragma once
#include <string_view>

#include "shell/screen.h"

namespace ruota {

// Stands in for a screen that is not built yet: says so plainly, then waits for R or Q.
Screen not_built_yet(Session& s, std::string_view what);

}  // namespace ruota
