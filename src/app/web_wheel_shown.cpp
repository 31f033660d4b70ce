#include "web_wheel_shown.h"

#include <emscripten.h>

#include "door_wheel.h"

namespace ruota {

namespace {
const RUOTA* shown_table = nullptr;
}

void show_wheel_of(const RUOTA* table) {
  shown_table = table;
}

}  // namespace ruota

// The numbers of the running program's table, in door_wheel.h's order; null without a program.
// They stay valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const float* ruota_page_wheel() {
  static ruota::DoorWheelNumbers numbers;
  if (!ruota::shown_table) return nullptr;
  for (std::size_t i = 0; i < numbers.size(); ++i)
    numbers[i] = ruota::shown_table->*ruota::kDoorWheelNumbers[i];
  return numbers.data();
}
