#pragma once
// The machine without a window: keys from a script, a virtual clock in milliseconds, a beep
// counter. When the keys are used up while the program waits for one, it stops the run.
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/machine.h"

namespace ruota {

// One step of a key script: a key typed, or a pause before the next key.
struct ScriptStep {
  Key key;  // empty for a pause
  std::int64_t pause_ms = 0;
  bool operator==(const ScriptStep&) const = default;
};

class MemoryMachine : public Machine {
 public:
  // Queues keys and pauses after those already queued.
  void type(const Key& key) { steps_.push_back({key, 0}); }
  void type_text(std::string_view utf8_text);  // each character one key
  void pause(std::int64_t seconds) { steps_.push_back({Key{}, seconds * 1000}); }
  void queue(const std::deque<ScriptStep>& steps) {
    steps_.insert(steps_.end(), steps.begin(), steps.end());
  }
  void queue(std::deque<ScriptStep>&& steps) {  // a long script is not held twice
    if (steps_.empty()) {
      steps_ = std::move(steps);
    } else {
      steps_.insert(steps_.end(), steps.begin(), steps.end());
    }
  }

  int beeps() const { return beeps_; }
  // The clock stops at its largest value (some 292 million years) rather than overflow.
  std::int64_t clock_s() const { return clock_ms_ / 1000; }
  std::optional<CellPosition> typing_cursor() const { return typing_cursor_; }
  bool keys_left() const { return !steps_.empty(); }

  void present(const Display& display, std::optional<CellPosition> typing_cursor) override;
  Key poll_key() override;
  void wait_for_key(std::optional<std::chrono::milliseconds> timeout) override;
  void beep() override { ++beeps_; }

 private:
  std::deque<ScriptStep> steps_;
  std::int64_t clock_ms_ = 0;
  int beeps_ = 0;
  std::optional<CellPosition> typing_cursor_;
};

}  // namespace ruota
