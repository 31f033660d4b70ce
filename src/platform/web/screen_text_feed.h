#pragma once
// The screen as text for the page, beside the picture: the rows ruota-script prints and where
// the screen's keys are, sent only when they changed since the last present.
#include <string>

#include "platform/display.h"

namespace ruota {

class ScreenTextFeed {
 public:
  void update(const Display& display);

 private:
  bool sent_ = false;
  std::string text_;
  std::string targets_;
  bool any_key_ = false;
};

}  // namespace ruota
