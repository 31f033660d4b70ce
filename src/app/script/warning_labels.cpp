#include "script/warning_labels.h"

#include "script/report_text.h"
#include "workshop/rack.h"

namespace ruota {

const char* warning_code(workshop::MateWarning w) {
  using enum workshop::MateWarning;
  switch (w) {
    case low_contact_ratio:
      return "low_contact_ratio";
    case undercut_wheel:
      return "undercut_wheel";
    case undercut_mate:
      return "undercut_mate";
    case internal_too_close:
      return "internal_too_close";
  }
  return "";
}

std::string warning_label(workshop::MateWarning w) {
  using enum workshop::MateWarning;
  const std::string fewest =
      std::to_string(workshop::min_teeth_without_undercut(workshop::kTableTooth.pressure_angle));
  switch (w) {
    case low_contact_ratio:
      return "rapporto di condotta sotto " + report::shortest(workshop::kLowestContactRatio);
    case undercut_wheel:
      return "la ruota ha meno di " + fewest + " denti: sottotaglio";
    case undercut_mate:
      return "la compagna ha meno di " + fewest + " denti: sottotaglio";
    case internal_too_close:
      return "la corona ha meno di " + std::to_string(workshop::kInternalTeethGap) +
             " denti più del pignone: non si monta";
  }
  return "";
}

}  // namespace ruota
