// ruota in a web page: the program on the page's canvas; when it ends, the last screen stays
// until the page's restart control starts it again. The "Profilo" panel asks for the outline of
// the wheel the running program holds.
#include "platform/web/web_machine.h"
#include "program/program.h"
#include "web_outline.h"
#include "web_workshop.h"

int main() {
  ruota::WebMachine machine;
  ruota::WebOutline outline;
  const ruota::RUOTA* wheel = nullptr;  // the running program's
  machine.set_outline_maker([&](const std::string& fields) -> std::optional<ruota::PageOutline> {
    if (!wheel) return std::nullopt;
    return outline.make(*wheel, fields);
  });
  for (;;) {
    ruota::Program program(machine);
    wheel = &program.ruota();
    ruota::web_workshop::read_wheel_of(&program.ruota());
    program.run();
    machine.wait_for_restart();
  }
}
