// The workshop's warnings in each language of the page: the code, and a label with the
// workshop's own number in it; the text's label is the Italian one.
#include "script/warning_labels.h"

#include <gtest/gtest.h>

#include <string>

namespace ruota {
namespace {

using workshop::CheckWarning;
using workshop::MateWarning;

struct Labelled {
  const char* code;
  const char* italian;
  const char* english;
};

template <class Warning>
void expect_labels(Warning w, const Labelled& want) {
  SCOPED_TRACE(want.code);
  EXPECT_STREQ(warning_code(w), want.code);
  EXPECT_EQ(warning_label(w), want.italian);
  EXPECT_EQ(warning_label(w, LabelLanguage::italian), want.italian);
  EXPECT_EQ(warning_label(w, LabelLanguage::english), want.english);
  const WarningNote note = warning_note(w);
  EXPECT_STREQ(note.code, want.code);
  EXPECT_EQ(note.labels[0], want.italian);
  EXPECT_EQ(note.labels[1], want.english);
}

TEST(WarningLabels, EachMateWarningHasItsCodeAndALabelInEachLanguage) {
  expect_labels(MateWarning::low_contact_ratio,
                {"low_contact_ratio", "rapporto di condotta sotto 1.2", "contact ratio below 1.2"});
  expect_labels(MateWarning::undercut_wheel,
                {"undercut_wheel", "la ruota è sottotagliata", "the wheel is undercut"});
  expect_labels(MateWarning::undercut_mate,
                {"undercut_mate", "la compagna è sottotagliata", "the mate is undercut"});
  expect_labels(
      MateWarning::internal_too_close,
      {"internal_too_close", "la corona ha meno di 10 denti più del pignone: non si monta",
       "the ring has fewer than 10 teeth more than the pinion: it cannot be fitted"});
}

TEST(WarningLabels, EachCheckWarningHasItsCodeAndALabelInEachLanguage) {
  expect_labels(CheckWarning::undercut,
                {"undercut", "la dentiera sottotaglia il piede: spostamento sotto il minimo",
                 "the cutter undercuts the root: shift below the least"});
  expect_labels(CheckWarning::pointed_tip,
                {"pointed_tip", "dente appuntito: testa sotto 0.25 moduli",
                 "pointed tooth: tip land under 0.25 modules"});
  expect_labels(
      CheckWarning::pins_below_tips,
      {"pins_below_tips", "i rulli non sporgono dalle teste: il micrometro toccherebbe i denti",
       "the pins do not stand above the tips: the micrometer would touch the teeth"});
  expect_labels(CheckWarning::thin_rim,
                {"thin_rim", "corona sottile: il foro lascia meno di 2 moduli sotto il piede",
                 "thin rim: the bore leaves less than 2 modules under the root"});
}

}  // namespace
}  // namespace ruota
