#pragma once
// The keys of the key monkey: a seeded stream of what a restless person types. Phrases that make
// progress (a menu digit, a method digit, numbers typed in valid and invalid forms and edited)
// come between single keys of every kind. Never Ctrl+Break or Ctrl+C, which end the program on
// purpose.
#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include "platform/keys.h"

namespace ruota::soak {

class KeyStream {
 public:
  explicit KeyStream(std::uint64_t seed) : rng_(seed) {}
  Key next();
  // True `percent` times in a hundred; for the machine's own choices.
  bool chance(int percent) { return below(100) < percent; }

 private:
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  void queue_phrase();
  void queue_text(const std::string& text);
  void queue_number_line();
  std::string number_text();
  Key any_key();

  std::mt19937_64 rng_;
  std::deque<Key> queued_;
};

}  // namespace ruota::soak
