#pragma once
// Where the screens of the graphics mode write and draw: the title frame above (rows 1 to 5),
// the command bar below (row 58), and between them the two viewports every screen shares.
#include "console/console.h"
#include "platform/geometry.h"
#include "platform/palette.h"

namespace ruota {

struct RowRange {
  int first = 1, last = 1;
};

// The rows the screens write in; scrolling stays inside them.
inline constexpr RowRange kTextViewport{7, 55};
// The pictures' rectangle, both corners inclusive; the frame is drawn one pixel outside it.
inline constexpr PixelRect kGraphicsViewport{50, 50, 600, 425};

inline void set_text_viewport(Console& con) {
  con.VISTA_TESTO(kTextViewport.first, kTextViewport.last);
}

inline void set_graphics_viewport(Console& con, int frame_colour) {
  const PixelRect& v = kGraphicsViewport;
  con.VISTA_GRAFICA(v.x1, v.y1, v.x2, v.y2, frame_colour);
}

}  // namespace ruota
