// Writes the tooth drawing's bare picture, without its labels and values, as a 640 x 480 PNG:
// the source of the application icons. packaging/make-icons.sh builds and runs it.
#include <cstdio>
#include <exception>

#include "console/console.h"
#include "drawing/tooth_picture.h"
#include "platform/memory_machine.h"
#include "platform/render.h"
#include "script/png_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tooth_picture_png FILE.png\n");
    return 2;
  }
  try {
    ruota::MemoryMachine machine;
    ruota::Console con(machine);
    ruota::RUOTA wheel;
    con.SCHERMO_GRAFICO();
    con.VISTA_GRAFICA(50, 50, 600, 425, 0);  // the drawing's clipping, with an unseen frame
    ruota::set_picture_references(wheel);
    ruota::draw_tooth_picture(con, wheel);
    ruota::write_png(ruota::render_rgb(con.display()), argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tooth_picture_png: %s\n", e.what());
    return 1;
  }
  return 0;
}
