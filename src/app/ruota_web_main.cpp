// ruota in a web page: the program on the page's canvas; when it ends, the last screen stays
// until the page's restart control starts it again.
#include "platform/web/web_machine.h"
#include "program/program.h"
#include "web_workshop.h"

int main() {
  ruota::WebMachine machine;
  for (;;) {
    ruota::Program program(machine);
    ruota::web_workshop::read_wheel_of(&program.ruota());
    program.run();
    machine.wait_for_restart();
  }
}
