#pragma once
// The page's one door to the program: every panel asks through it, with the arguments of a
// ruota-script command line, read by ruota-script's own parser (script/script_options.h); the
// wheel of the program on the page stands for KEYS. The answer is one line of JSON
// (web_door_answers.h) and the bytes of each file it lists, in its order:
//   --identify Z D ..., --check ..., --mate Z2 ... (with --json or without: the answer is JSON)
//     {"answer":<ruota-script --json's object, as it prints it>,
//      "warnings":[{"code":"undercut_wheel","label":"la ruota è sottotagliata",
//                   "labels":{"it":"la ruota è sottotagliata","en":"the wheel is undercut"}}]}
//   --svg FILE, --dxf FILE, --pdf FILE [--paper a4|letter] [--lang it|en] [--backlash MM]
//   [--bore MM] [--tolerance MM] [--rack R] [--alpha A] [--shift X] (no FILE is written; the
//   files in this order)
//     {"outline":{"teeth":20,"title":"Ruota di 20 denti, modulo 3 mm","module":3,
//                 "tooth":{"rack":"iso","pressure_angle":20,"shift":0}},
//      "files":[{"kind":"svg","bytes":16213},{"kind":"dxf","bytes":20877},
//               {"kind":"pdf","bytes":45390}],"made":3}
//     a wheel whose outline fits no sheet: the outline's files, and why there is no PDF
//     {"outline":{...},"files":[{"kind":"svg",...},{"kind":"dxf",...}],
//      "sheet":{"error":{"code":"no_sheet","message":"the drawing would take 108 pages ..."}},
//      "made":4}
//   anything refused
//     {"error":{"code":"no_wheel","message":"the keys did not reach the results table"}}
//     (the codes: web_door_errors.h)
// An outline can cost the page a second and tens of megabytes, and its panel asks again after
// every picture: the last question that asked for files is kept with its answer and the wheel,
// and answered again from them while neither changes. "made" numbers the outlines made, so an
// answer's text names its files.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "gear/ruota.h"
#include "script/script_options.h"
#include "web_door_answers.h"

namespace ruota {

struct DoorAnswer {
  std::string json;
  std::vector<DoorFile> files;
};

class WebDoor {
 public:
  // The table of the program whose wheel stands for KEYS (none: no program yet).
  void read_wheel_of(const RUOTA* table) { table_ = table; }
  // Where the page writes its question: the arguments one a line, then a zero, in `bytes`.
  char* room_for_question(std::size_t bytes);
  // The answer to the question written; it stays until the next.
  const DoorAnswer& ask();

 private:
  // The answer to the question, made or kept; it may throw std::bad_alloc. Apart from ask(),
  // the page's one catch of the door, which then has one call to guard.
  [[gnu::noinline]] const DoorAnswer& answer();
  DoorAnswer answer_without_files(const ParsedCommandLine& parsed) const;
  // The outline's files and the sheet, as the request's options ask them.
  DoorAnswer outline(const ScriptOptions& options);
  DoorAnswer pair(const ScriptOptions& options);

  const RUOTA* table_ = nullptr;
  std::string question_;
  DoorAnswer last_;                         // to a question that asked for no file
  DoorAnswer kept_;                         // to the last that asked for files
  std::optional<std::string> kept_inputs_;  // its question and the wheel it was answered for
  bool making_files_ = false;               // while answer() makes the files of kept_
  unsigned made_ = 0;
};

}  // namespace ruota
