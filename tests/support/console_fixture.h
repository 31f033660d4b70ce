#pragma once
// A console on the in-memory machine, for tests of the console services on their own.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "platform/memory/memory_machine.h"
#include "platform/screen_text.h"

namespace ruota::testing {

class ConsoleTest : public ::testing::Test {
 protected:
  std::string row(int r) const { return screen_row(con.display(), r); }
  std::string colours(int r) const { return colour_row(con.display(), r); }
  // A graphics screen with the program's text viewport, as the screens have it.
  void graphics_with_viewport(int first = 7, int last = 55) {
    con.SCHERMO_GRAFICO();
    con.VISTA_TESTO(first, last);
  }

  MemoryMachine machine;
  Console con{machine};
};

}  // namespace ruota::testing
