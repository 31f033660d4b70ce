#include "web_door_calls.h"

#include <emscripten.h>

#include <cstdint>
#include <vector>

namespace ruota {

namespace {
WebDoor* page_door = nullptr;
}

void open_page_door(WebDoor& door) {
  page_door = &door;
}

}  // namespace ruota

// The page's calls, made directly, not through ccall, which takes the program's sleep for the
// call's own. The page asks only once the program has started (the door is open).

// Where the page writes its question: `bytes` bytes, the last a zero.
extern "C" EMSCRIPTEN_KEEPALIVE char* ruota_door_question(int bytes) {
  return ruota::page_door->room_for_question(static_cast<std::size_t>(bytes));
}

// The answer to the question written: the address of two words for its JSON and two for each
// file it lists, in its order: where the bytes are and how many. All stay valid until the next
// question.
extern "C" EMSCRIPTEN_KEEPALIVE const std::int32_t* ruota_door_ask() {
  static std::vector<std::int32_t> words;
  const ruota::DoorAnswer& answer = ruota::page_door->ask();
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
