#pragma once
// A machine for timing the program: it types one key per key wait, like a person, and at the end
// of each pass of keys asks `next_pass` whether to go on. The first pass can differ from the
// ones that repeat, so a pass can start from a screen the first one reaches.
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/machine.h"

namespace ruota::bench {

class CycleMachine : public Machine {
 public:
  // `next_pass` is called each time a pass is used up and the program waits for a key; it
  // returns false to stop the run.
  CycleMachine(std::vector<Key> first_pass, std::vector<Key> repeated_pass,
               std::function<bool()> next_pass)
      : first_(std::move(first_pass)),
        repeated_(std::move(repeated_pass)),
        next_pass_(std::move(next_pass)) {}

  void present(const Display& display, std::optional<CellPosition>) override {
    display_ = &display;
    ++presents_;
  }
  Key poll_key() override {
    if (!released_) return {};
    released_ = false;
    return (*pass_)[at_++];
  }
  void wait_for_key(std::optional<std::chrono::milliseconds>) override {
    if (at_ == pass_->size()) {
      if (!next_pass_()) throw MachineStopped{MachineStopped::Why::keys_used_up};
      pass_ = &repeated_;
      at_ = 0;
    }
    released_ = true;
  }
  void beep() override { ++beeps_; }

  const Display* display() const { return display_; }
  long presents() const { return presents_; }
  long beeps() const { return beeps_; }

 private:
  std::vector<Key> first_;
  std::vector<Key> repeated_;
  const std::vector<Key>* pass_ = &first_;
  std::function<bool()> next_pass_;
  std::size_t at_ = 0;
  bool released_ = false;
  const Display* display_ = nullptr;
  long presents_ = 0;
  long beeps_ = 0;
};

}  // namespace ruota::bench
