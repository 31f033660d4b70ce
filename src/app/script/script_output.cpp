/*
 * Turns a stopped run's display, beep count and activity into strings for the caller to print;
 * status_line takes its last word from state_name.
 */
#include "script/script_output.h"

#include "platform/screen_text.h"

namespace ruota {

const char* state_name(Activity activity) {
  switch (activity) {
    case Activity::typing_number:
      return "number";
    case Activity::ended:
      return "ended";
    // Shares the return after the switch, so a value outside the enumerators also reads "key".
    case Activity::waiting_for_key:
      break;
  }
  return "key";
}

std::string screen_listing(const Display& display, bool colours) {
  std::string out = screen_text(display);
  if (colours) {
    out += "--\n";
    for (const std::string& row : colour_rows(display)) {
      out += row;
      out += '\n';
    }
  }
  return out;
}

std::string status_line(const Display& display, int beeps, Activity activity) {
  const char* screen = display.mode == ScreenMode::graphics ? "graphics" : "text";
  return std::string("screen=") + screen + " beeps=" + std::to_string(beeps) +
         " state=" + state_name(activity);
}

}  // namespace ruota
