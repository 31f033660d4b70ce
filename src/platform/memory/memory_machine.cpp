/*
 * Runs the program against a queue of script steps instead of a keyboard and real time. Polling
 * takes a key from the front only when no pause stands before it; waiting uses up pauses by
 * advancing the virtual clock, without sleeping. A caller that polls an empty key must therefore
 * wait before a later key can come through.
 */
#include "platform/memory/memory_machine.h"

#include <limits>

#include "platform/utf8.h"

namespace ruota {

namespace {

// a + b for b >= 0, at most the largest value.
std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
  return b > std::numeric_limits<std::int64_t>::max() - a ? std::numeric_limits<std::int64_t>::max()
                                                          : a + b;
}

}  // namespace

void MemoryMachine::type_text(std::string_view utf8_text) {
  for (char32_t ch : utf8::decode(utf8_text)) type(utf8::encode(ch));
}

void MemoryMachine::present(const Display&, std::optional<CellPosition> typing_cursor) {
  typing_cursor_ = typing_cursor;
}

Key MemoryMachine::poll_key() {
  if (steps_.empty() || steps_.front().key.empty()) return Key{};  // a pause: not typed yet
  Key key = std::move(steps_.front().key);
  steps_.pop_front();
  return key;
}

void MemoryMachine::wait_for_key(std::optional<std::chrono::milliseconds> timeout) {
  std::int64_t left_ms = timeout ? timeout->count() : -1;  // -1: no limit
  while (!steps_.empty() && steps_.front().key.empty()) {
    ScriptStep& pause = steps_.front();
    // With 500 ms left, a 2000 ms pause shrinks to 1500; a pause of exactly 500 is removed, so a
    // key behind it is ready on return.
    if (left_ms >= 0 && pause.pause_ms > left_ms) {
      pause.pause_ms -= left_ms;  // the wait ends inside the pause
      clock_ms_ = saturating_add(clock_ms_, left_ms);
      return;
    }
    clock_ms_ = saturating_add(clock_ms_, pause.pause_ms);
    if (left_ms >= 0) left_ms -= pause.pause_ms;
    steps_.pop_front();
  }
  if (!steps_.empty()) return;  // a key is waiting
  if (left_ms < 0) throw MachineStopped{MachineStopped::Why::keys_used_up};
  clock_ms_ = saturating_add(clock_ms_, left_ms);
}

}  // namespace ruota
