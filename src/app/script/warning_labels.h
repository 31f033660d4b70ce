#pragma once
// The workshop's warnings, one row each: the name ruota-script's JSON gives it and the Italian
// label its text and the page's panel write. Both read these rows.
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

constexpr const WarningLabel& warning_label(workshop::MateWarning w) {
  for (const WarningLabel& row : kWarningLabels)
    if (row.warning == w) return row;
  return kWarningLabels[0];
}

static_assert([] {
  for (const WarningLabel& row : kWarningLabels)
    if (&warning_label(row.warning) != &row) return false;
  return std::size(kWarningLabels) == 4;  // one row for each MateWarning
}());

}  // namespace ruota
