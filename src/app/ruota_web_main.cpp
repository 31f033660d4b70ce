// ruota in a web page: the program on the page's canvas; when it ends, the last screen stays
// until the page's restart control starts it again.
#include "platform/web/web_machine.h"
#include "program/program.h"

int main() {
  ruota::WebMachine machine;
  for (;;) {
    ruota::Program program(machine);
    program.run();
    machine.wait_for_restart();
  }
}
