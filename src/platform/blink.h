#pragma once
// Blinking text and the typing cursor blink at 2 Hz: a quarter second on, a quarter off, from
// the moment each started.
#include <algorithm>
#include <chrono>

#include "platform/display.h"

namespace ruota::blink {

constexpr auto kHalfPeriod = std::chrono::milliseconds(250);

inline bool has_blinking_text(const Display& display) {
  if (display.mode != ScreenMode::text) return false;
  return std::any_of(display.cells.begin(), display.cells.end(),
                     [](const TextCell& c) { return c.fg & kBlinkBit; });
}

// Whether a blinking thing that started at `since` is in its visible half at `now`, and when
// that changes next.
template <class TimePoint>
bool visible(TimePoint since, TimePoint now) {
  return ((now - since) / kHalfPeriod) % 2 == 0;
}
template <class TimePoint>
TimePoint next_edge(TimePoint since, TimePoint now) {
  return since + ((now - since) / kHalfPeriod + 1) * kHalfPeriod;
}

}  // namespace ruota::blink
