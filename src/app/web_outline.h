#pragma once
// The page's "Profilo" panel: the outline of the program's wheel for the fields typed, the same
// bytes ruota-script writes with --backlash and --bore. The last answer's inputs are kept, so a
// picture that changed nothing of the wheel costs nothing.
#include <optional>
#include <string>

#include "gear/ruota.h"
#include "platform/web/web_machine.h"

namespace ruota {

class WebOutline {
 public:
  // `fields` is "BACKLASH\nBORE" as typed (blank for the default, 0); nothing when the wheel and
  // the fields are those of the last call.
  std::optional<PageOutline> make(const RUOTA& r, const std::string& fields);

 private:
  std::optional<std::string> last_inputs_;
};

}  // namespace ruota
