// ruota in a web page: the program on the page's canvas; when it ends, the last screen stays
// until the page's restart control starts it again, and its Menu control starts it again from
// the main menu whatever it is doing. The keys of a link in the address are typed
// first, and the address keeps the keys a link replays to come back to the present screen. The
// page's panels ask the door (web_door.h, a module of its own) about the wheel the running
// program holds, which the page copies to it.
#include "platform/web/page.h"
#include "platform/web/web_machine.h"
#include "program/program.h"
#include "web_link.h"
#include "web_wheel_shown.h"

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
  for (;;) {
    ruota::Program program(machine);
    running = &program;
    ruota::show_wheel_of(&program.ruota());
    // The Menu control ends a run to start the next at once; any other end waits for a restart.
    if (program.run() != ruota::RunEnd::restart_asked) machine.wait_for_restart();
    record.clear();
    ruota::page::forget_typed();
  }
}
