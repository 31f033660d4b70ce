#include "script/warning_labels.h"

#include "script/report_text.h"
#include "workshop/tooth_sizes.h"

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

const char* warning_code(workshop::CheckWarning w) {
  using enum workshop::CheckWarning;
  switch (w) {
    case undercut:
      return "undercut";
    case pointed_tip:
      return "pointed_tip";
    case pins_below_tips:
      return "pins_below_tips";
    case thin_rim:
      return "thin_rim";
  }
  return "";
}

std::string warning_label(workshop::MateWarning w) {
  using enum workshop::MateWarning;
  switch (w) {
    case low_contact_ratio:
      return "rapporto di condotta sotto " + report::shortest(workshop::kLowestContactRatio);
    case undercut_wheel:
      return "la ruota è sottotagliata";
    case undercut_mate:
      return "la compagna è sottotagliata";
    case internal_too_close:
      return "la corona ha meno di " + std::to_string(workshop::kInternalTeethGap) +
             " denti più del pignone: non si monta";
  }
  return "";
}

std::string warning_label(workshop::CheckWarning w) {
  using enum workshop::CheckWarning;
  switch (w) {
    case undercut:
      return "la dentiera sottotaglia il piede: spostamento sotto il minimo";
    case pointed_tip:
      return "dente appuntito: testa sotto " + report::shortest(workshop::kPointedTipPerModule) +
             " moduli";
    case pins_below_tips:
      return "i rulli non sporgono dalle teste: il micrometro toccherebbe i denti";
    case thin_rim:
      return "corona sottile: il foro lascia meno di " +
             report::shortest(workshop::kLeastRimPerModule) + " moduli sotto il piede";
  }
  return "";
}

}  // namespace ruota
