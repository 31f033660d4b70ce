#include "script/warning_labels.h"

#include "script/report_text.h"
#include "workshop/rack.h"

namespace ruota {

namespace {

using workshop::MateWarning;

// A warning's row: its code, the number its label holds, and the label in each language, its
// "#" standing for the number.
struct WarningRow {
  MateWarning warning;
  const char* code;
  std::string (*number)();
  std::array<const char*, kLabelLanguages.size()> labels;
};

std::string fewest_without_undercut() {
  return std::to_string(workshop::min_teeth_without_undercut(workshop::kTableTooth.pressure_angle));
}

constexpr std::array<WarningRow, 4> kWarningRows = {{
    {MateWarning::low_contact_ratio,
     "low_contact_ratio",
     [] { return report::shortest(workshop::kLowestContactRatio); },
     {"rapporto di condotta sotto #", "contact ratio below #"}},
    {MateWarning::undercut_wheel,
     "undercut_wheel",
     fewest_without_undercut,
     {"la ruota ha meno di # denti: sottotaglio", "the wheel has fewer than # teeth: undercut"}},
    {MateWarning::undercut_mate,
     "undercut_mate",
     fewest_without_undercut,
     {"la compagna ha meno di # denti: sottotaglio", "the mate has fewer than # teeth: undercut"}},
    {MateWarning::internal_too_close,
     "internal_too_close",
     [] { return std::to_string(workshop::kInternalTeethGap); },
     {"la corona ha meno di # denti più del pignone: non si monta",
      "the ring has fewer than # teeth more than the pinion: it cannot be fitted"}},
}};

// The place of a warning's row: a warning without a case here does not compile (-Wswitch).
constexpr std::size_t row_of(MateWarning w) {
  using enum MateWarning;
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

static_assert([] {
  for (std::size_t i = 0; i < kWarningRows.size(); ++i)
    if (row_of(kWarningRows[i].warning) != i) return false;
  return true;
}());

}  // namespace

const char* label_language_code(LabelLanguage language) {
  switch (language) {
    case LabelLanguage::italian:
      return "it";
    case LabelLanguage::english:
      return "en";
  }
  return "";
}

const char* warning_code(MateWarning w) {
  return kWarningRows[row_of(w)].code;
}

std::string warning_label(MateWarning w, LabelLanguage language) {
  const WarningRow& row = kWarningRows[row_of(w)];
  std::string label = row.labels[static_cast<std::size_t>(language)];
  const std::size_t at = label.find('#');
  if (at != std::string::npos) label.replace(at, 1, row.number());
  return label;
}

}  // namespace ruota
