// A pair's sheet: both wheels drawn at the working centre distance, the mate's rows and the
// pair's warnings in the sheet's words, refused for a ring.
#include "script/pair_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "script/mate_report.h"
#include "script/pair_run.h"
#include "script/script_options.h"

namespace ruota {
namespace {

ScriptOptions options_of(const std::vector<std::string>& args) {
  const ParsedCommandLine parsed = parse_command_line(args);
  EXPECT_EQ(parsed.kind, ParsedCommandLine::Kind::run) << parsed.error;
  return parsed.options;
}

bool has_row(const Sheet& sheet, const std::string& label, const std::string& value) {
  return std::any_of(sheet.table.begin(), sheet.table.end(),
                     [&](const SheetRow& r) { return r.label == label && r.value == value; });
}

TEST(PairSheet, DrawsBothWheelsAndAddsTheMatesRows) {
  const struct {
    std::vector<std::string> args;
    const char* title;
    std::vector<SheetRow> rows;
    std::vector<std::string> warnings;
  } cases[] = {
      {{"--mate", "40", "--teeth", "8", "--module", "1", "--pdf", "p.pdf"},
       "Coppia di 8 e 40 denti, modulo 1 mm",
       {{"Denti della compagna", "40"},
        {"Interasse", "24.000 mm"},
        {"Rapporto di condotta", "1.510"},
        {"Diametro di testa della compagna", "42.000 mm"}},
       {"La ruota è sottotagliata",
        "Interferenza: una testa tocca l'altra ruota sotto l'inizio dell'evolvente"}},
      {{"--mate", "24", "--teeth", "12", "--module", "3", "--shift", "0.6", "--centre", "56.5",
        "--pdf", "p.pdf", "--lang", "en"},
       "Pair of 12 and 24 teeth, module 3 mm",
       {{"Mate's number of teeth", "24"},
        {"Mate's profile shift", "+0.3601"},
        {"Working pressure angle", "26.0888\u00B0"},
        {"Centre distance", "56.500 mm"},
        {"Tip diameter", "44.840 mm"}},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ScriptOptions o = options_of(c.args);
    const NamedWheel named = named_wheel(o.wheel, nullptr).value();
    const workshop::PairOutline pair = pair_outline_of(named, o).value();
    const workshop::Mate mate = mate_of(named, *o.workshop).value();
    const PdfBytesOrReason pdf = pair_sheet_pdf(named, *o.workshop, pair, o.sheet);
    ASSERT_TRUE(pdf.pdf) << pdf.reason;
    const workshop::Check check = pair_check(mate, 0).value();
    const Sheet sheet = pair_sheet(pair, mate, check, o.sheet);
    EXPECT_EQ(sheet.title, c.title);
    for (const SheetRow& row : c.rows)
      EXPECT_TRUE(has_row(sheet, row.label, row.value)) << row.label << " " << row.value;
    for (const std::string& w : c.warnings)
      EXPECT_NE(std::find(sheet.warnings.begin(), sheet.warnings.end(), w), sheet.warnings.end())
          << w;
    ASSERT_EQ(sheet.drawing.outlines.size(), 2u);
    EXPECT_EQ(sheet.drawing.outlines[0].at, (GridPoint{0, 0}));
    EXPECT_EQ(sheet.drawing.outlines[1].at, (GridPoint{to_grid(mate.centre_distance), 0}));
  }
}

TEST(PairSheet, RefusesARing) {
  const ScriptOptions o =
      options_of({"--mate", "60", "--internal", "--teeth", "20", "--module", "2", "--pdf", "p"});
  const NamedWheel named = named_wheel(o.wheel, nullptr).value();
  const workshop::OrReason<workshop::PairOutline> pair = pair_outline_of(named, o);
  ASSERT_FALSE(pair);
  EXPECT_EQ(pair.reason().text,
            "no outline: a ring has no outline yet: only external pairs are drawn");
}

}  // namespace
}  // namespace ruota
