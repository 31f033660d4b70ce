// ruota in a web page: the program on the page's canvas; when it ends, the last screen stays
// until the page's restart control starts it again. The keys of a link in the address are typed
// first, and the address keeps every key typed since the last start.
#include "platform/web/page.h"
#include "platform/web/web_machine.h"
#include "program/program.h"
#include "script/key_script.h"
#include "web_link.h"

int main() {
  ruota::WebMachine machine;
  machine.on_key_taken(
      [](const ruota::Key& key) { ruota::page::note_typed(ruota::key_script_text(key)); });
  machine.type_first(ruota::link_keys());
  for (;;) {
    ruota::Program program(machine);
    program.run();
    machine.wait_for_restart();
    ruota::page::forget_typed();
  }
}
