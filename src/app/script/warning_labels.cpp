#include "script/warning_labels.h"

#include <cstddef>

#include "script/report_text.h"
#include "workshop/tooth_sizes.h"

namespace ruota {

namespace {

using workshop::CheckWarning;
using workshop::MateWarning;

// A warning's row: its code, the number its label holds, and the label in each language, its
// "#" standing for the number.
template <class Warning>
struct WarningRow {
  Warning warning;
  const char* code;
  std::string (*number)();
  std::array<const char*, kLabelLanguages.size()> labels;
};

std::string no_number() {
  return {};
}

constexpr std::array<WarningRow<MateWarning>, 10> kMateRows = {{
    {MateWarning::low_contact_ratio,
     "low_contact_ratio",
     [] { return report::shortest(workshop::kLowestContactRatio); },
     {"rapporto di condotta sotto #", "contact ratio below #"}},
    {MateWarning::undercut_wheel,
     "undercut_wheel",
     no_number,
     {"la ruota è sottotagliata", "the wheel is undercut"}},
    {MateWarning::undercut_mate,
     "undercut_mate",
     no_number,
     {"la compagna è sottotagliata", "the mate is undercut"}},
    {MateWarning::internal_too_close,
     "internal_too_close",
     [] { return std::to_string(workshop::kInternalTeethGap); },
     {"la corona ha meno di # denti più del pignone: non si monta",
      "the ring has fewer than # teeth more than the pinion: it cannot be fitted"}},
    {MateWarning::pointed_tip_wheel,
     "pointed_tip_wheel",
     [] { return report::shortest(workshop::kPointedTipPerModule); },
     {"la ruota ha il dente appuntito: testa sotto # moduli",
      "the wheel's tooth is pointed: tip land under # modules"}},
    {MateWarning::pointed_tip_mate,
     "pointed_tip_mate",
     [] { return report::shortest(workshop::kPointedTipPerModule); },
     {"la compagna ha il dente appuntito: testa sotto # moduli",
      "the mate's tooth is pointed: tip land under # modules"}},
    {MateWarning::involute_interference,
     "involute_interference",
     no_number,
     {"interferenza: una testa tocca l'altra ruota sotto l'inizio dell'evolvente",
      "interference: a tip meets the other wheel below where its involute starts"}},
    {MateWarning::tip_interference,
     "tip_interference",
     no_number,
     {"le teste si incastrano: il pignone entra nella corona solo di lato",
      "the tips catch: the pinion goes into the ring only from the side"}},
    {MateWarning::trochoid_interference,
     "trochoid_interference",
     no_number,
     {"interferenza di trocoide: uscendo, la testa del pignone urta quella della corona",
      "trochoid interference: leaving the mesh, the pinion's tip fouls the ring's"}},
    {MateWarning::ring_tip_inside_base,
     "ring_tip_inside_base",
     no_number,
     {"la testa della corona è dentro il cerchio di base: lì non c'è evolvente",
      "the ring's tip is inside its base circle: no involute there"}},
}};

constexpr std::array<WarningRow<CheckWarning>, 4> kCheckRows = {{
    {CheckWarning::undercut,
     "undercut",
     no_number,
     {"la dentiera sottotaglia il piede: spostamento sotto il minimo",
      "the cutter undercuts the root: shift below the least"}},
    {CheckWarning::pointed_tip,
     "pointed_tip",
     [] { return report::shortest(workshop::kPointedTipPerModule); },
     {"dente appuntito: testa sotto # moduli", "pointed tooth: tip land under # modules"}},
    {CheckWarning::pins_below_tips,
     "pins_below_tips",
     no_number,
     {"i rulli non sporgono dalle teste: il micrometro toccherebbe i denti",
      "the pins do not stand above the tips: the micrometer would touch the teeth"}},
    {CheckWarning::thin_rim,
     "thin_rim",
     [] { return report::shortest(workshop::kLeastRimPerModule); },
     {"corona sottile: il foro lascia meno di # moduli sotto il piede",
      "thin rim: the bore leaves less than # modules under the root"}},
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
    case pointed_tip_wheel:
      return 4;
    case pointed_tip_mate:
      return 5;
    case involute_interference:
      return 6;
    case tip_interference:
      return 7;
    case trochoid_interference:
      return 8;
    case ring_tip_inside_base:
      return 9;
  }
  return 0;
}

constexpr std::size_t row_of(CheckWarning w) {
  using enum CheckWarning;
  switch (w) {
    case undercut:
      return 0;
    case pointed_tip:
      return 1;
    case pins_below_tips:
      return 2;
    case thin_rim:
      return 3;
  }
  return 0;
}

template <class Warning, std::size_t N>
constexpr bool rows_in_order(const std::array<WarningRow<Warning>, N>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (row_of(rows[i].warning) != i) return false;
  return true;
}
static_assert(rows_in_order(kMateRows));
static_assert(rows_in_order(kCheckRows));

template <class Warning>
std::string label_of(const WarningRow<Warning>& row, LabelLanguage language) {
  std::string label = row.labels[static_cast<std::size_t>(language)];
  const std::size_t at = label.find('#');
  if (at != std::string::npos) label.replace(at, 1, row.number());
  return label;
}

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
  return kMateRows[row_of(w)].code;
}

const char* warning_code(CheckWarning w) {
  return kCheckRows[row_of(w)].code;
}

std::string warning_label(MateWarning w, LabelLanguage language) {
  return label_of(kMateRows[row_of(w)], language);
}

std::string warning_label(CheckWarning w, LabelLanguage language) {
  return label_of(kCheckRows[row_of(w)], language);
}

}  // namespace ruota
