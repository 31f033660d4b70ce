// The workshop's warnings in each language of the page: the code, and a label with the
// workshop's own number in it; the text's label is the Italian one.
#include "script/warning_labels.h"

#include <gtest/gtest.h>

#include <string>

namespace ruota {
namespace {

using workshop::MateWarning;

TEST(WarningLabels, EachWarningHasItsCodeAndALabelInEachLanguage) {
  const struct {
    MateWarning warning;
    const char* code;
    const char* italian;
    const char* english;
  } cases[] = {
      {MateWarning::low_contact_ratio, "low_contact_ratio", "rapporto di condotta sotto 1.2",
       "contact ratio below 1.2"},
      {MateWarning::undercut_wheel, "undercut_wheel", "la ruota ha meno di 17 denti: sottotaglio",
       "the wheel has fewer than 17 teeth: undercut"},
      {MateWarning::undercut_mate, "undercut_mate", "la compagna ha meno di 17 denti: sottotaglio",
       "the mate has fewer than 17 teeth: undercut"},
      {MateWarning::internal_too_close, "internal_too_close",
       "la corona ha meno di 10 denti più del pignone: non si monta",
       "the ring has fewer than 10 teeth more than the pinion: it cannot be fitted"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_STREQ(warning_code(c.warning), c.code);
    EXPECT_EQ(warning_label(c.warning), c.italian);
    EXPECT_EQ(warning_label(c.warning, LabelLanguage::italian), c.italian);
    EXPECT_EQ(warning_label(c.warning, LabelLanguage::english), c.english);
  }
}

}  // namespace
}  // namespace ruota
