// The page's door as the page's scripts call it (ruotaPage.ask in web/page.js): a module of its
// own, without the program, which the page makes once the program's first picture is painted.
// The calls are made directly, not through ccall.
#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "door_wheel.h"
#include "web_door.h"

namespace {
ruota::WebDoor door;
// The program's wheel, as the page last copied its numbers; its texts stay empty.
ruota::RUOTA wheel;
ruota::DoorWheelNumbers wheel_numbers;
}  // namespace

// Where the page writes the numbers of the program's wheel (door_wheel.h) before it asks, and
// how many bytes they are.
extern "C" EMSCRIPTEN_KEEPALIVE float* ruota_door_wheel() {
  return wheel_numbers.data();
}
extern "C" EMSCRIPTEN_KEEPALIVE int ruota_door_wheel_bytes() {
  return static_cast<int>(sizeof wheel_numbers);
}

// Where the page writes its question: `bytes` bytes, the last a zero.
extern "C" EMSCRIPTEN_KEEPALIVE char* ruota_door_question(int bytes) {
  return door.room_for_question(static_cast<std::size_t>(bytes));
}

// The answer to the question written, about the wheel written (`has_wheel` 0: no program has
// started): the address of two words for its JSON and two for each file it lists, in its
// order: where the bytes are and how many. All stay valid until the next question.
extern "C" EMSCRIPTEN_KEEPALIVE const std::int32_t* ruota_door_ask(int has_wheel) {
  static std::vector<std::int32_t> words;
  if (has_wheel) {
    for (std::size_t i = 0; i < wheel_numbers.size(); ++i)
      wheel.*ruota::kDoorWheelNumbers[i] = wheel_numbers[i];
  }
  door.read_wheel_of(has_wheel ? &wheel : nullptr);
  const ruota::DoorAnswer& answer = door.ask();
  const auto word = [](const void* p) {
    return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(p));
  };
  words.assign({word(answer.json.data()), static_cast<std::int32_t>(answer.json.size())});
  for (const ruota::DoorFile& file : answer.files) {
    words.push_back(word(file.bytes.data()));
    words.push_back(static_cast<std::int32_t>(file.bytes.size()));
  }
  return words.data();
}
