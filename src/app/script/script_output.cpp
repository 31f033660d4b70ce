#include "script/script_output.h"

#include "platform/screen_text.h"

namespace ruota {

namespace {

void append_lines(std::string& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    out += line;
    out += '\n';
  }
}

}  // namespace

const char* state_name(Activity activity) {
  switch (activity) {
    case Activity::typing_number:
      return "number";
    case Activity::ended:
      return "ended";
    case Activity::waiting_for_key:
      break;
  }
  return "key";
}

std::string screen_listing(const Display& display, bool colours) {
  std::string out;
  append_lines(out, screen_rows(display));
  if (colours) {
    out += "--\n";
    append_lines(out, colour_rows(display));
  }
  return out;
}

std::string status_line(const Display& display, int beeps, Activity activity) {
  const char* screen = display.mode == ScreenMode::graphics ? "graphics" : "text";
  return std::string("screen=") + screen + " beeps=" + std::to_string(beeps) +
         " state=" + state_name(activity);
}

}  // namespace ruota
