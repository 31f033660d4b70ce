#pragma once
// The spelling suggestion of an unknown option: "--spna; did you mean --span?".
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ruota {

// The name of `names` nearest to `typed` by edits (a letter in, out, changed, or two neighbours
// swapped), case aside, when it is near enough to be what was meant (at most two edits, and fewer
// than half the letters); nullopt otherwise.
std::optional<std::string> nearest_name(std::string_view typed, std::span<const std::string> names);

}  // namespace ruota
