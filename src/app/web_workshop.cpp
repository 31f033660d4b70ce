#include "web_workshop.h"

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "script/json_text.h"
#include "script/script_options.h"
#include "script/workshop_report.h"

namespace ruota::web_workshop {

namespace {

const RUOTA* wheel = nullptr;
std::string arguments_text;  // written by the page, read by ruota_workshop_json

std::string error_json(const std::string& message) {
  std::string out = "{\"error\":";
  json::append_string(out, message);
  return out + "}\n";
}

}  // namespace

void read_wheel_of(const RUOTA* ruota) {
  wheel = ruota;
}

}  // namespace ruota::web_workshop

// Where the page writes the arguments of its next question: `bytes` bytes, the last a zero.
// Called directly, not through ccall, which takes the program's sleep for the call's own.
extern "C" EMSCRIPTEN_KEEPALIVE char* ruota_workshop_arguments(int bytes) {
  ruota::web_workshop::arguments_text.assign(static_cast<std::size_t>(bytes), '\0');
  return ruota::web_workshop::arguments_text.data();
}

// The panel's question: the arguments of a ruota-script command line, one a line (for example
// "--check\n--span\n3"), the KEYS left out: the answer is for the page's own wheel. The text
// stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ruota_workshop_json() {
  static std::string answer;
  const char* arguments = ruota::web_workshop::arguments_text.c_str();
  std::vector<std::string> args;
  std::string line;
  for (const char* c = arguments; *c != '\0'; ++c) {
    if (*c == '\n') {
      args.push_back(line);
      line.clear();
    } else {
      line += *c;
    }
  }
  args.push_back(line);
  args.push_back("--json");
  // --batch stands for the KEYS of --check and --mate: the wheel is the page's.
  if (std::find(args.begin(), args.end(), "--identify") == args.end()) args.push_back("--batch");
  const ruota::ParsedCommandLine parsed = ruota::parse_command_line(args);
  using ruota::web_workshop::error_json;
  if (parsed.kind != ruota::ParsedCommandLine::Kind::run || !parsed.options.workshop) {
    answer = error_json(parsed.error.empty() ? "not a workshop request" : parsed.error);
    return answer.c_str();
  }
  ruota::WorkshopRequest request = *parsed.options.workshop;
  if (request.kind == ruota::WorkshopRequest::Kind::identify) {
    const auto a = ruota::identify_answer(request, true);
    answer = a ? *a : error_json(a.reason().text);
  } else if (ruota::web_workshop::wheel == nullptr) {
    answer = error_json("the keys computed no wheel");
  } else {
    const auto a = ruota::wheel_answer(request, *ruota::web_workshop::wheel, true);
    answer = a ? *a : error_json(a.reason().text);
  }
  return answer.c_str();
}
