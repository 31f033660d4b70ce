// ruota in a web page: the program on the page's canvas; when it ends, the last screen stays
// until the page's restart control starts it again, and its Menu control starts it again from
// the main menu whatever it is doing. The keys of a link in the address are typed
// first, and the address keeps the keys a link replays to come back to the present screen. The
// workshop's and the "Profilo" panels ask for the figures and the outline of the wheel the
// running program holds.
#include "platform/web/page.h"
#include "platform/web/web_machine.h"
#include "program/program.h"
#include "web_link.h"
#include "web_outline.h"
#include "web_workshop.h"

int main() {
  ruota::WebMachine machine;
  ruota::LinkRecord record(ruota::kLinkMaxKeys);
  const ruota::Program* running = nullptr;
  machine.on_key_taken([&](const ruota::Key& key) {
    const bool on_main_menu =
        running && running->showing() == ruota::Showing{ruota::Screen::MAINPROG};
    ruota::record_for_link(record, key, on_main_menu);
  });
  machine.type_first(ruota::link_keys());
  ruota::WebOutline outline;
  const ruota::RUOTA* wheel = nullptr;  // the running program's
  machine.set_outline_maker([&](const std::string& fields) -> std::optional<ruota::PageOutline> {
    if (!wheel) return std::nullopt;
    return outline.make(*wheel, fields);
  });
  for (;;) {
    ruota::Program program(machine);
    running = &program;
    wheel = &program.ruota();
    ruota::web_workshop::read_wheel_of(&program.ruota());
    // The Menu control ends a run to start the next at once; any other end waits for a restart.
    if (program.run() != ruota::RunEnd::restart_asked) machine.wait_for_restart();
    record.clear();
    ruota::page::forget_typed();
  }
}
