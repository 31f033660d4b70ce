// The page's door: ruota-script's own answers and files for the page's wheel, in one envelope
// with stable error codes; an outline is made again only when its question or the wheel change.
#include "web_door.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "script/mate_report.h"
#include "script/named_outline.h"
#include "script/named_wheel.h"
#include "script/pair_sheet.h"
#include "script/script_options.h"
#include "script/sheet_run.h"
#include "script/workshop_report.h"
#include "support/scripted_program.h"
#include "workshop/outline_files.h"
#include "workshop/pair_outline.h"

namespace ruota {
namespace {

// The question as the page writes it: the arguments one a line, then a zero.
const DoorAnswer& ask(WebDoor& door, const std::vector<std::string>& args) {
  std::string question;
  for (const std::string& a : args) question += (question.empty() ? "" : "\n") + a;
  std::memcpy(door.room_for_question(question.size() + 1), question.c_str(), question.size() + 1);
  return door.ask();
}

RUOTA table_of(const std::string& keys) {
  testing::ScriptedProgram program;
  program.keys(keys).run();
  return program.ruota();
}

// ruota-script's own request for `args`, as its command line reads it.
ScriptOptions options_of(const std::vector<std::string>& args) {
  const ParsedCommandLine parsed = parse_command_line(args);
  EXPECT_EQ(parsed.kind, ParsedCommandLine::Kind::run) << parsed.error;
  return parsed.options;
}

// The options of a question about the page's wheel, as ruota-script reads them with its KEYS
// ({Enter}, which the page's wheel stands for).
ScriptOptions options_of_wheel_question(std::vector<std::string> args) {
  args.push_back("{Enter}");
  return options_of(args);
}

// The warnings' JSON as the door writes it: code, the text's label and the label in each
// language.
std::string notes_json(std::initializer_list<std::array<const char*, 3>> notes) {
  std::string out = "[";
  for (const auto& [code, italian, english] : notes) {
    if (out.size() > 1) out += ',';
    out += std::string("{\"code\":\"") + code + "\",\"label\":\"" + italian +
           "\",\"labels\":{\"it\":\"" + italian + "\",\"en\":\"" + english + "\"}}";
  }
  return out + ']';
}

TEST(WebDoor, AnswersTheWorkshopAsRuotaScriptJsonPrintsIt) {
  const RUOTA twenty = table_of("412{Enter}20{Enter}");
  const RUOTA thirteen = table_of("411.25{Enter}13{Enter}");
  const std::array<const char*, 3> undercut_wheel = {"undercut_wheel", "la ruota è sottotagliata",
                                                     "the wheel is undercut"};
  const std::array<const char*, 3> interference = {
      "involute_interference",
      "interferenza: una testa tocca l'altra ruota sotto l'inizio dell'evolvente",
      "interference: a tip meets the other wheel below where its involute starts"};
  const struct {
    std::vector<std::string> args;
    const RUOTA* table;
    std::string warnings;
  } cases[] = {
      {{"--check"}, &twenty, "[]"},
      {{"--check", "--pins", "2.5", "--bore", "30"},
       &twenty,
       notes_json({{"pins_below_tips",
                    "i rulli non sporgono dalle teste: il micrometro toccherebbe i denti",
                    "the pins do not stand above the tips: the micrometer would touch the teeth"},
                   {"thin_rim", "corona sottile: il foro lascia meno di 2 moduli sotto il piede",
                    "thin rim: the bore leaves less than 2 modules under the root"}})},
      {{"--check", "--teeth", "12", "--module", "2", "--shift", "0.3"}, nullptr, "[]"},
      {{"--check", "--span", "2", "--pins=3.5", "--json"}, &twenty, "[]"},
      {{"--mate", "40"}, &twenty, "[]"},
      {{"--mate", "12"},
       &thirteen,
       notes_json({undercut_wheel,
                   {"undercut_mate", "la compagna è sottotagliata", "the mate is undercut"},
                   interference})},
      {{"--mate", "20", "--internal"},
       &thirteen,
       notes_json(
           {undercut_wheel,
            {"internal_too_close", "la corona ha meno di 10 denti più del pignone: non si monta",
             "the ring has fewer than 10 teeth more than the pinion: it cannot be "
             "fitted"},
            interference,
            {"tip_interference",
             "le teste si incastrano: il pignone entra nella corona solo di lato",
             "the tips catch: the pinion goes into the ring only from the side"},
            {"trochoid_interference",
             "interferenza di trocoide: uscendo, la testa del pignone urta quella della corona",
             "trochoid interference: leaving the mesh, the pinion's tip fouls the ring's"},
            {"ring_tip_inside_base",
             "la testa della corona è dentro il cerchio di base: lì non c'è evolvente",
             "the ring's tip is inside its base circle: no involute there"}})},
      {{"--identify", "40", "16.74", "--span", "4:4.323:5.495"}, nullptr, "[]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    WebDoor door;
    door.read_wheel_of(c.table);
    const DoorAnswer& got = ask(door, c.args);
    std::vector<std::string> line = c.args;
    const bool keys = c.table || c.args[0] == "--identify";
    if (c.table) line.push_back("{Enter}");  // its KEYS, which the page's wheel stands for
    const ScriptOptions options = options_of(line);
    const WorkshopRequest request = *options.workshop;
    const workshop::OrReason<std::string> printed =
        keys && !c.table ? identify_answer(request, true)
                         : wheel_answer(request, options.wheel, c.table, true);
    ASSERT_TRUE(printed) << printed.reason().text;
    ASSERT_TRUE(printed->ends_with('\n'));
    EXPECT_EQ(got.json, "{\"answer\":" + printed->substr(0, printed->size() - 1) +
                            ",\"warnings\":" + c.warnings + "}");
    EXPECT_TRUE(got.files.empty());
  }
}

TEST(WebDoor, RefusesWithAStableCode) {
  const RUOTA twenty = table_of("413{Enter}20{Enter}");
  const RUOTA menu = table_of("4");
  RUOTA fractional = twenty;  // as a table computed from a calliper's reading may be
  fractional.N = 20.5f;
  const struct {
    std::vector<std::string> args;
    const RUOTA* table;
    const char* code;
    const char* option;  // "" for none
    const char* says;
  } cases[] = {
      {{"--check", "--span", "x"}, &twenty, "bad_arguments", "--span", "--span needs the number"},
      {{"--svg", "a.svg", "--backlash", "abc"},
       &twenty,
       "bad_arguments",
       "--backlash",
       "--backlash needs a finite number of mm"},
      {{"--svg", "a.svg", "--bore", "--tolerance", "1"},
       &twenty,
       "bad_arguments",
       "--bore",
       "--bore needs a finite number"},
      {{"--identify", "20", "abc"}, nullptr, "bad_arguments", "", "the outside diameter"},
      {{"--chek"}, &twenty, "bad_arguments", "", "did you mean --check?"},
      {{"--check", "--help"}, &twenty, "bad_arguments", "--help", "ruota-script --help"},
      {{"--check", "412{Enter}20{Enter}"}, &twenty, "bad_arguments", "", "extra argument"},
      {{"--png", "a.png"}, &twenty, "bad_arguments", "--png", "--png is not for the page"},
      {{"--colours"}, &twenty, "bad_arguments", "--colours", "is not for the page"},
      {{"--check", "--batch"}, &twenty, "bad_arguments", "--batch", "is not for the page"},
      {{"--svg", "a.svg", "--json"}, &twenty, "bad_arguments", "--json", "is not for the page"},
      {{}, &twenty, "bad_arguments", "", "the page asks --identify"},
      {{"--check"}, &menu, "no_wheel", "", "the keys computed no wheel"},
      {{"--svg", "a.svg"}, &menu, "no_wheel", "", "the keys computed no wheel"},
      {{"--mate", "40"}, nullptr, "no_wheel", "", "has not started"},
      {{"--check"}, &fractional, "not_whole", "", "not a whole number from 5 to 10000"},
      {{"--dxf", "a.dxf"}, &fractional, "not_whole", "", "not a whole number"},
      {{"--check", "--span", "99"}, &twenty, "refused", "", "span"},
      {{"--mate", "3"}, &twenty, "refused", "", "teeth"},
      {{"--identify", "2", "10"}, nullptr, "refused", "", "teeth"},
      {{"--svg", "a.svg", "--bore", "60"}, &twenty, "no_outline", "", "cuts the root circle"},
      {{"--dxf", "a.dxf", "--backlash", "5"}, &twenty, "no_outline", "", "leaves no tooth"},
      {{"--svg", "a.svg", "--tolerance", "0.0001"}, &twenty, "no_outline", "", "tolerance"},
      {{"--pdf", "a.pdf", "--bore", "60"}, &twenty, "no_outline", "", "cuts the root circle"},
      {{"--pdf", "a.pdf"}, &menu, "no_wheel", "", "the keys computed no wheel"},
      {{"--pdf", "a.pdf", "--paper", "a5"}, &twenty, "bad_arguments", "--paper", "a4 or letter"},
      {{"--pdf", "a.pdf", "--lang", "de"}, &twenty, "bad_arguments", "--lang", "it or en"},
      {{"--svg", "a.svg", "--paper", "a4"}, &twenty, "bad_arguments", "", "--paper needs --pdf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    WebDoor door;
    door.read_wheel_of(c.table);
    const DoorAnswer& got = ask(door, c.args);
    const std::string start = std::string("{\"error\":{\"code\":\"") + c.code + "\",\"message\":\"";
    ASSERT_TRUE(got.json.starts_with(start)) << got.json;
    EXPECT_NE(got.json.find(c.says), std::string::npos) << got.json;
    const std::string end =
        *c.option ? std::string("\",\"option\":\"") + c.option + "\"}}" : std::string("\"}}");
    EXPECT_TRUE(got.json.ends_with(end)) << got.json;
    EXPECT_TRUE(got.files.empty());
  }
}

TEST(WebDoor, HandsOverTheFilesRuotaScriptWrites) {
  const RUOTA twenty = table_of("413{Enter}20{Enter}");
  const std::vector<std::string> extra = {"--backlash", "0.1",         "--bore",
                                          "10",         "--tolerance", "0.01"};
  const std::string iso = R"("tooth":{"rack":"iso","pressure_angle":20,"shift":0})";
  const struct {
    std::vector<std::string> files;  // the options that ask for them, and the tooth's
    std::vector<std::string> kinds;
    std::string tooth;  // as the answer names it
  } cases[] = {
      {{"--svg", "a.svg", "--dxf", "a.dxf"}, {"svg", "dxf"}, iso},
      {{"--dxf", "-", "--svg", "a.svg"}, {"svg", "dxf"}, iso},  // in the rows' order
      {{"--dxf", "a.dxf"}, {"dxf"}, iso},
      {{"--pdf", "a.pdf", "--svg", "a.svg", "--dxf", "a.dxf"}, {"svg", "dxf", "pdf"}, iso},
      {{"--pdf", "-", "--paper", "letter", "--lang", "en"}, {"pdf"}, iso},
      {{"--lang", "it", "--pdf", "a.pdf", "--dxf", "a.dxf", "--paper", "a4"}, {"dxf", "pdf"}, iso},
      {{"--svg", "a.svg", "--rack", "table", "--alpha", "14.5", "--shift", "0.35"},
       {"svg"},
       R"("tooth":{"rack":"table","pressure_angle":14.5,"shift":0.35})"},
      {{"--dxf", "a.dxf", "--pdf", "a.pdf", "--alpha", "25", "--shift", "-0.2"},
       {"dxf", "pdf"},
       R"("tooth":{"rack":"iso","pressure_angle":25,"shift":-0.2})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.files));
    std::vector<std::string> args = c.files;
    args.insert(args.end(), extra.begin(), extra.end());
    WebDoor door;
    door.read_wheel_of(&twenty);
    const DoorAnswer& got = ask(door, args);
    const ScriptOptions asked = options_of_wheel_question(args);
    const workshop::OrReason<workshop::Outline> written =
        outline_of(asked.wheel, &twenty, asked.outline);
    ASSERT_TRUE(written) << written.reason().text;
    const PdfBytesOrReason sheet = wheel_sheet_pdf(*written, asked.sheet);
    ASSERT_TRUE(sheet.pdf) << sheet.reason;
    std::string listed;
    ASSERT_EQ(got.files.size(), c.kinds.size()) << got.json;
    for (std::size_t i = 0; i < c.kinds.size(); ++i) {
      const DoorFile& file = got.files[i];
      EXPECT_EQ(file.kind, c.kinds[i]);
      EXPECT_EQ(file.bytes, c.kinds[i] == "svg"   ? workshop::svg_outline(*written)
                            : c.kinds[i] == "dxf" ? workshop::dxf_outline(*written)
                                                  : *sheet.pdf);
      listed += std::string(listed.empty() ? "" : ",") + "{\"kind\":\"" + c.kinds[i] +
                "\",\"bytes\":" + std::to_string(file.bytes.size()) + "}";
    }
    EXPECT_EQ(got.json,
              "{\"outline\":{\"teeth\":20,\"title\":\"Ruota di 20 denti, modulo 3 mm\","
              "\"module\":3," +
                  c.tooth + "},\"files\":[" + listed + "],\"made\":1}");
  }
}

// A mate with the outline's files: the pair in one file, as ruota-script --mate writes it, and
// its sheet; a ring, which has no outline yet, is refused as ruota-script refuses it.
TEST(WebDoor, HandsOverThePairRuotaScriptWrites) {
  const RUOTA twenty = table_of("413{Enter}20{Enter}");
  const std::vector<std::string> files = {"--svg", "a.svg", "--dxf", "a.dxf", "--pdf", "a.pdf"};
  const std::vector<std::vector<std::string>> mates = {
      {"--mate", "40"},
      {"--mate", "30", "--shift2", "0.2", "--backlash", "0.1", "--bore", "10"},
      {"--mate", "12", "--centre", "48", "--keep-tips", "--alpha", "25", "--lang", "en"},
  };
  for (const std::vector<std::string>& mate : mates) {
    SCOPED_TRACE(::testing::PrintToString(mate));
    std::vector<std::string> args = mate;
    args.insert(args.end(), files.begin(), files.end());
    WebDoor door;
    door.read_wheel_of(&twenty);
    const DoorAnswer& got = ask(door, args);
    const ScriptOptions asked = options_of_wheel_question(args);
    const workshop::OrReason<NamedWheel> named = named_wheel(asked.wheel, &twenty);
    ASSERT_TRUE(named) << named.reason().text;
    const workshop::OrReason<workshop::Mate> m = mate_of(*named, *asked.workshop);
    ASSERT_TRUE(m) << m.reason().text;
    const workshop::OrReason<workshop::PairOutline> pair =
        workshop::pair_outline(*m, asked.outline.request(), asked.outline.backlash());
    ASSERT_TRUE(pair) << pair.reason().text;
    const PdfBytesOrReason sheet = pair_sheet_pdf(*named, *asked.workshop, *pair, asked.sheet);
    ASSERT_TRUE(sheet.pdf) << sheet.reason;
    ASSERT_EQ(got.files.size(), 3u) << got.json;
    EXPECT_EQ(got.files[0].bytes, workshop::svg_pair(*pair));
    EXPECT_EQ(got.files[1].bytes, workshop::dxf_pair(*pair));
    EXPECT_EQ(got.files[2].bytes, *sheet.pdf);
    EXPECT_NE(got.json.find(",\"pair\":{\"mate_teeth\":" + mate[1] + ",\"title\":\"Coppia: "),
              std::string::npos)
        << got.json;
  }
  WebDoor door;
  door.read_wheel_of(&twenty);
  EXPECT_EQ(ask(door, {"--mate", "60", "--internal", "--svg", "a.svg"})
                .json.rfind("{\"error\":{\"code\":\"no_outline\"", 0),
            0u);
}

TEST(WebDoor, HandsOverTheOutlineOfAWheelTooLargeForASheetAndSaysWhyThereIsNoPdf) {
  const RUOTA large = table_of("4120{Enter}100{Enter}");  // 2 m across
  const std::vector<std::string> args = {"--svg", "a.svg", "--pdf", "a.pdf", "--paper", "letter"};
  WebDoor door;
  door.read_wheel_of(&large);
  const DoorAnswer& got = ask(door, args);
  std::vector<std::string> line = args;
  line.push_back("{Enter}");
  const ScriptOptions asked = options_of(line);
  const workshop::OrReason<workshop::Outline> written =
      outline_of(asked.wheel, &large, asked.outline);
  ASSERT_TRUE(written) << written.reason().text;
  const PdfBytesOrReason sheet = sheet_pdf(*written, asked.sheet);
  ASSERT_FALSE(sheet.pdf);
  EXPECT_NE(sheet.reason.find("pages of Letter"), std::string::npos) << sheet.reason;
  ASSERT_EQ(got.files.size(), 1u) << got.json;
  EXPECT_EQ(got.files[0].bytes, workshop::svg_outline(*written));
  EXPECT_EQ(got.json,
            "{\"outline\":{\"teeth\":100,\"title\":\"Ruota di 100 denti, modulo 20 "
            "mm\",\"module\":20,\"tooth\":{\"rack\":\"iso\",\"pressure_angle\":20,\"shift\":0}},"
            "\"files\":[{\"kind\":\"svg\",\"bytes\":" +
                std::to_string(got.files[0].bytes.size()) +
                "}],\"sheet\":{\"error\":{\"code\":\"no_sheet\",\"message\":\"" + sheet.reason +
                "\"}},\"made\":1}");
}

// The made number of an outline answer, and where its first file's bytes are.
struct Made {
  std::string number;
  const char* bytes;
};
Made made(const DoorAnswer& a) {
  const std::size_t at = a.json.find("\"made\":");
  return {at == std::string::npos ? "" : a.json.substr(at + 7), a.files.at(0).bytes.data()};
}

TEST(WebDoor, MakesAnOutlineAgainOnlyWhenItsQuestionOrTheWheelChange) {
  RUOTA table = table_of("413{Enter}20{Enter}");
  const RUOTA other = table_of("410.5{Enter}200{Enter}");
  const std::vector<std::string> outline = {"--svg", "a.svg", "--bore", "10"};
  WebDoor door;
  door.read_wheel_of(&table);
  const Made first = made(ask(door, outline));
  EXPECT_EQ(first.number, "1}");
  ask(door, {"--check"});  // a question without files between
  const Made again = made(ask(door, outline));
  EXPECT_EQ(again.number, "1}");
  EXPECT_EQ(again.bytes, first.bytes) << "made again";
  EXPECT_EQ(made(ask(door, {"--svg", "a.svg", "--bore", "12"})).number, "2}");
  EXPECT_EQ(made(ask(door, outline)).number, "3}");
  const std::vector<std::string> sheet = {"--pdf", "a.pdf", "--bore", "10"};
  EXPECT_EQ(made(ask(door, sheet)).number, "4}");
  EXPECT_EQ(made(ask(door, sheet)).number, "4}");
  EXPECT_EQ(made(ask(door, {"--pdf", "a.pdf", "--bore", "10", "--paper", "letter"})).number, "5}");
  EXPECT_EQ(made(ask(door, outline)).number, "6}");
  table = other;  // the program's table, changed where it is
  const DoorAnswer& changed = ask(door, outline);
  EXPECT_EQ(made(changed).number, "7}");
  EXPECT_NE(changed.json.find("200 denti"), std::string::npos) << changed.json;
  EXPECT_NE(changed.json.find("modulo 0.5 mm\",\"module\":0.5,"), std::string::npos)
      << changed.json;
  // An answer without files is made at every question: the wheel may have changed.
  EXPECT_EQ(ask(door, {"--check"}).json, ask(door, {"--check"}).json);
}

}  // namespace
}  // namespace ruota
