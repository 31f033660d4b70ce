#pragma once
// The workshop's warnings, one row each: the name ruota-script's JSON gives it and the Italian
// label its text and the page's panel write. Both read these rows.
#include <cstddef>
#include <iterator>

#include "workshop/mate.h"

namespace ruota {

struct WarningLabel {
  workshop::MateWarning warning;
  const char* code;   // "undercut_wheel"
  const char* label;  // "la ruota ha meno di 17 denti: sottotaglio"
};

inline constexpr WarningLabel kWarningLabels[] = {
    {workshop::MateWarning::low_contact_ratio, "low_contact_ratio",
     "rapporto di condotta sotto 1.2"},
    {workshop::MateWarning::undercut_wheel, "undercut_wheel",
     "la ruota ha meno di 17 denti: sottotaglio"},
    {workshop::MateWarning::undercut_mate, "undercut_mate",
     "la compagna ha meno di 17 denti: sottotaglio"},
    {workshop::MateWarning::internal_too_close, "internal_too_close",
     "la corona ha meno di 10 denti più del pignone: non si monta"},
};

// The place of a warning's row: a warning without a case here does not compile (-Wswitch).
constexpr std::size_t warning_row(workshop::MateWarning w) {
  using enum workshop::MateWarning;
  switch (w) {
    case low_contact_ratio:
      return 0;
    case undercut_wheel:
      return 1;
    case undercut_mate:
      return 2;
    case internal_too_close:
      return 3;
  }
  return 0;
}

constexpr const WarningLabel& warning_label(workshop::MateWarning w) {
  return kWarningLabels[warning_row(w)];
}

static_assert([] {
  for (std::size_t i = 0; i < std::size(kWarningLabels); ++i)
    if (warning_row(kWarningLabels[i].warning) != i) return false;
  return true;
}());

}  // namespace ruota
