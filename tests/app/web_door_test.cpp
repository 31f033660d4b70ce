// The page's door: ruota-script's own answers and files for the page's wheel, in one envelope
// with stable error codes; an outline is made again only when its question or the wheel change.
#include "web_door.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "script/named_outline.h"
#include "script/script_options.h"
#include "script/workshop_report.h"
#include "support/scripted_program.h"
#include "workshop/outline_files.h"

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
                   {"undercut_mate", "la compagna è sottotagliata", "the mate is undercut"}})},
      {{"--mate", "20", "--internal"},
       &thirteen,
       notes_json(
           {undercut_wheel,
            {"internal_too_close", "la corona ha meno di 10 denti più del pignone: non si monta",
             "the ring has fewer than 10 teeth more than the pinion: it cannot be "
             "fitted"}})},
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
  const struct {
    std::vector<std::string> files;  // the options that ask for them
    std::vector<std::string> kinds;
  } cases[] = {
      {{"--svg", "a.svg", "--dxf", "a.dxf"}, {"svg", "dxf"}},
      {{"--dxf", "-", "--svg", "a.svg"}, {"svg", "dxf"}},  // in the rows' order
      {{"--dxf", "a.dxf"}, {"dxf"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.files));
    std::vector<std::string> args = c.files;
    args.insert(args.end(), extra.begin(), extra.end());
    WebDoor door;
    door.read_wheel_of(&twenty);
    const DoorAnswer& got = ask(door, args);
    std::vector<std::string> line = args;
    line.push_back("{Enter}");
    const ScriptOptions options = options_of(line);
    const workshop::OrReason<workshop::Outline> written =
        outline_of(options.wheel, &twenty, options.outline);
    ASSERT_TRUE(written) << written.reason().text;
    std::string listed;
    ASSERT_EQ(got.files.size(), c.kinds.size()) << got.json;
    for (std::size_t i = 0; i < c.kinds.size(); ++i) {
      const DoorFile& file = got.files[i];
      EXPECT_EQ(file.kind, c.kinds[i]);
      EXPECT_EQ(file.bytes, c.kinds[i] == "svg" ? workshop::svg_outline(*written)
                                                : workshop::dxf_outline(*written));
      listed += std::string(listed.empty() ? "" : ",") + "{\"kind\":\"" + c.kinds[i] +
                "\",\"bytes\":" + std::to_string(file.bytes.size()) + "}";
    }
    EXPECT_EQ(got.json,
              "{\"outline\":{\"teeth\":20,\"title\":\"Ruota di 20 denti, modulo 3 mm\","
              "\"module\":3},"
              "\"files\":[" +
                  listed + "],\"made\":1}");
  }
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
  table = other;  // the program's table, changed where it is
  const DoorAnswer& changed = ask(door, outline);
  EXPECT_EQ(made(changed).number, "4}");
  EXPECT_NE(changed.json.find("200 denti"), std::string::npos) << changed.json;
  EXPECT_NE(changed.json.find("modulo 0.5 mm\",\"module\":0.5}"), std::string::npos)
      << changed.json;
  // An answer without files is made at every question: the wheel may have changed.
  EXPECT_EQ(ask(door, {"--check"}).json, ask(door, {"--check"}).json);
}

}  // namespace
}  // namespace ruota
