#pragma once
// Watching the X server for a program's first frame: its window mapped on the root window, and
// then a lit pixel in the window's top text row (the server runs with a black root, so nothing
// there is lit before the program presents).
#include <sys/types.h>

#include <optional>

#include "child.h"

struct _XDisplay;

namespace ruota::probe {

struct FirstFrame {
  Clock::time_point mapped;
  Clock::time_point shown;
  int width = 0, height = 0;
};

class FrameWatcher {
 public:
  // Connects to $DISPLAY; throws std::runtime_error when it cannot.
  FrameWatcher();
  ~FrameWatcher();
  FrameWatcher(const FrameWatcher&) = delete;
  FrameWatcher& operator=(const FrameWatcher&) = delete;

  // Waits for the first frame of a window at least 640 x 480 that is mapped after this call
  // began; none when `child` ends first or the deadline passes.
  std::optional<FirstFrame> wait(pid_t child, Clock::time_point deadline);

 private:
  bool top_row_lit(unsigned long window, int width, int height);
  _XDisplay* display_ = nullptr;
};

}  // namespace ruota::probe
