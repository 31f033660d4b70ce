// The wheel's sheet as ruota-script asks it: the options that choose it, and the texts the one
// assembling function gives the writer, in both languages.
#include "script/sheet_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "screen_base/configured_settings.h"
#include "script/report_text.h"
#include "script/script_options.h"
#include "workshop/table_wheel.h"

namespace ruota {
namespace {

TEST(SheetRun, ReadsTheSheetOptions) {
  const struct {
    std::vector<std::string> args;
    SheetOptions sheet;
    std::optional<double> bore;
  } cases[] = {
      {{"--pdf", "a.pdf", "k"}, {"a.pdf", Paper::a4, SheetLanguage::italian}, {}},
      {{"--pdf=-", "--paper", "letter", "--lang=en", "--bore", "8", "k"},
       {"-", Paper::letter, SheetLanguage::english},
       8},
      {{"--lang", "it", "--paper=a4", "k", "--pdf", "b"},
       {"b", Paper::a4, SheetLanguage::italian},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedCommandLine parsed = parse_command_line(c.args);
    ASSERT_EQ(parsed.kind, ParsedCommandLine::Kind::run) << parsed.error;
    EXPECT_EQ(parsed.options.sheet, c.sheet);
    EXPECT_EQ(parsed.options.outline.bore_mm, c.bore);
    EXPECT_EQ(parsed.options.keys, "k");
  }
}

TEST(SheetRun, RefusesWithOneLine) {
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--pdf", "a.pdf", "--paper", "a5", "k"}, "--paper needs a4 or letter, not \"a5\""},
      {{"--pdf", "a.pdf", "--paper", "A4", "k"}, "--paper needs a4 or letter, not \"A4\""},
      {{"--pdf", "a.pdf", "--lang=fr", "k"}, "--lang needs it or en, not \"fr\""},
      {{"--paper", "letter", "k"}, "--paper needs --pdf"},
      {{"--lang", "en", "--svg", "a.svg", "k"}, "--lang needs --pdf"},
      {{"--bore", "8", "k"}, "--bore needs --svg, --dxf or --pdf"},
      {{"--pdf", "a.pdf", "--batch"}, "--pdf does not go with --batch"},
      {{"--pdf", "a.pdf", "--pdf", "b.pdf", "k"}, "--pdf given more than once"},
      {{"--check", "--pdf", "a.pdf", "k"}, "--pdf does not go with --check"},
      {{"--identify", "20", "44", "--pdf", "a.pdf"}, "--pdf does not go with --identify"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParsedCommandLine parsed = parse_command_line(c.args);
    ASSERT_EQ(parsed.kind, ParsedCommandLine::Kind::error);
    EXPECT_EQ(parsed.error, c.says);
  }
}

struct Made {
  workshop::Outline outline;
  workshop::Check check;
};

// The table's wheel, its outline with `backlash` taken off, and its check.
Made made(int teeth, float module, double backlash, workshop::OutlineRequest request) {
  workshop::ToothForm tooth = workshop::kTableTooth;
  tooth.backlash = backlash;
  const workshop::OrReason<workshop::Outline> outline =
      workshop::wheel_outline(workshop::table_wheel(teeth, module), tooth, request);
  EXPECT_TRUE(outline) << outline.reason().text;
  const workshop::OrReason<workshop::Check> check =
      workshop::check_wheel(outline->wheel, workshop::kTableTooth, {});
  EXPECT_TRUE(check) << check.reason().text;
  return {*outline, *check};
}

std::vector<std::string> labels(const Sheet& sheet) {
  std::vector<std::string> out;
  for (const SheetRow& row : sheet.table) out.push_back(row.label);
  return out;
}

// With an allowance the tooth's thickness, span, pins and chordal thickness are each followed
// by their limits, the other rows as they were.
TEST(SheetRun, AnAllowanceAddsTheLimitsUnderTheirRows) {
  const Made plain = made(20, 3, 0, {});
  workshop::CheckRequest asked;
  asked.allowance = workshop::Allowance{-0.05, -0.12};
  const workshop::Check limited =
      workshop::check_wheel(plain.outline.wheel, workshop::kTableTooth, asked).value();
  SheetOptions options{"x", Paper::a4, SheetLanguage::italian};
  options.allowance = asked.allowance;
  const Sheet sheet = wheel_sheet(plain.outline, limited, options);
  std::vector<std::string> expected = labels(wheel_sheet(plain.outline, plain.check, {}));
  for (const auto& [after, added] :
       {std::pair{"Spessore cordale", "  limiti"},
        std::pair{"Quota su due rulli da 5.184 mm", "  limiti"},
        std::pair{"Quota W su 3 denti", "  limiti"},
        std::pair{"Spessore del dente sul primitivo", "  scostamenti (DIN 3967)"}})
    expected.insert(std::find(expected.begin(), expected.end(), after) + 1, added);
  EXPECT_EQ(labels(sheet), expected);
  EXPECT_EQ(sheet.table[10].value, "-0.050 / -0.120 mm");
  EXPECT_EQ(sheet.table[12].value, report::fixed(limited.span_limits->upper, 3) + " / " +
                                       report::mm(limited.span_limits->lower));
}

TEST(SheetRun, TheTableInTheOrderOfTheGearData) {
  const Made m = made(20, 3, 0, {});
  const Sheet it = wheel_sheet(m.outline, m.check, {"x", Paper::letter, SheetLanguage::italian});
  EXPECT_EQ(it.paper, Paper::letter);
  EXPECT_EQ(it.title, "Ruota di 20 denti, modulo 3 mm");
  EXPECT_EQ(it.maker, "ruota " + std::string(settings::configured::kVersion));
  EXPECT_EQ(
      labels(it),
      (std::vector<std::string>{
          "Numero dei denti", "Modulo", "Angolo di pressione", "Profilo di riferimento",
          "Spostamento di profilo", "Diametro primitivo", "Diametro di base", "Diametro di testa",
          "Diametro di piede", "Spessore del dente sul primitivo", "Quota W su 3 denti",
          "Quota su due rulli da 5.184 mm", "Spessore cordale", "Altezza cordale"}));
  const std::vector<std::string> values = {
      "20",        "3 mm",      "20°",       "il dente della tabella",
      "0",         "60.000 mm", "56.382 mm", "65.100 mm",
      "52.980 mm", "4.712 mm",  "22.981 mm", "67.170 mm",
      "4.708 mm",  "2.642 mm"};
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(it.table[i].value, values[i]) << i;
  EXPECT_TRUE(it.warnings.empty());
  EXPECT_EQ(it.drawing.outlines.size(), 1u);

  const Sheet en = wheel_sheet(m.outline, m.check, {"x", Paper::a4, SheetLanguage::english});
  EXPECT_EQ(en.title, "Wheel of 20 teeth, module 3 mm");
  EXPECT_EQ(labels(en),
            (std::vector<std::string>{
                "Number of teeth", "Module", "Pressure angle", "Basic rack", "Profile shift",
                "Pitch diameter", "Base diameter", "Tip diameter", "Root diameter",
                "Tooth thickness on the pitch circle", "Span over 3 teeth",
                "Measurement over two pins of 5.184 mm", "Chordal thickness", "Chordal height"}));
  EXPECT_EQ(en.table[3].value, "the results table's tooth");
}

TEST(SheetRun, WhatTheOutlineWasAskedAndTheWarnings) {
  const Made m = made(12, 0.3f, 0.02, {1.5, 0.001});
  const Sheet it = wheel_sheet(m.outline, m.check, {"x", Paper::a4, SheetLanguage::italian});
  ASSERT_EQ(it.table.size(), 16u);
  EXPECT_EQ(it.table[1].value, "0.3 mm");  // the stored float's decimal, not the double's
  EXPECT_EQ(it.table[14].label, "Gioco tolto al dente disegnato");
  EXPECT_EQ(it.table[14].value, "0.020 mm");
  EXPECT_EQ(it.table[15].label, "Foro");
  EXPECT_EQ(it.table[15].value, "1.500 mm");
  ASSERT_EQ(it.warnings.size(), 1u);
  EXPECT_EQ(it.warnings[0],
            "Sottotaglio: la dentiera taglia il piede del dente (spostamento minimo +0.218)");
  ASSERT_EQ(it.drawing.outlines.size(), 1u);
  EXPECT_EQ(it.drawing.outlines[0].holes.size(), 1u);
  const Sheet en = wheel_sheet(m.outline, m.check, {"x", Paper::a4, SheetLanguage::english});
  EXPECT_EQ(en.table[14].label, "Backlash taken off the drawn tooth");
  EXPECT_EQ(en.table[15].label, "Bore");
  ASSERT_EQ(en.warnings.size(), 1u);
  EXPECT_EQ(en.warnings[0],
            "Undercut: the rack cuts into the foot of the tooth (the least shift +0.218)");
}

// The sheet's rows of the tooth are the check's: ISO's rack, its angle and its shift, the tip
// and root and the thickness they give (m 2, z 12, x +0.3: 29.2, 20.2 and 3.578 mm, the last
// machinecalcs.com's), and each warning of the check in words.
TEST(SheetRun, TheToothsRowsAndWarningsAreTheChecks) {
  workshop::ToothForm tooth;
  tooth.pressure_angle = workshop::kPressure25;
  tooth.shift = 0.3;
  const workshop::Wheel w = workshop::wheel_cut(12, 2, tooth).value();
  const workshop::OrReason<workshop::Outline> outline =
      workshop::wheel_outline(workshop::wheel_cut(12, 2, {}).value(), {}, {});
  ASSERT_TRUE(outline) << outline.reason().text;
  const workshop::Check shifted = workshop::check_wheel(w, tooth, {std::nullopt, 2.0, 15}).value();
  const Sheet it = wheel_sheet(*outline, shifted, {"x", Paper::a4, SheetLanguage::italian});
  const std::vector<std::string> values = {
      "12",        "2 mm",      "25°",       "ISO 53 profilo A", "+0.3",
      "24.000 mm", "21.751 mm", "29.200 mm", "20.200 mm",        "3.701 mm"};
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(it.table[i].value, values[i]) << i;
  EXPECT_EQ(it.warnings,
            (std::vector<std::string>{
                "I rulli non sporgono dalle teste: rulli da 4.248 mm toccano vicino al primitivo",
                "Corona sottile: il foro lascia meno di 2 moduli sotto il piede"}));
  const Sheet en = wheel_sheet(*outline, shifted, {"x", Paper::a4, SheetLanguage::english});
  EXPECT_EQ(en.table[3].value, "ISO 53 profile A");
  EXPECT_EQ(en.warnings[1], "Thin rim: the bore leaves less than 2 modules under the root");
}

}  // namespace
}  // namespace ruota
