#pragma once
// What the window's keys save of the wheel the table shows, byte for byte what ruota-script
// writes with no other option (ISO's rack at 20°, unshifted): its outline's SVG and DXF
// (Ctrl+Shift+E), and its sheet on A4 in Italian (Ctrl+Shift+P).
#include "gear/ruota.h"
#include "platform/sdl/sdl_machine.h"

namespace ruota {

OutlineFiles window_outline_files(const RUOTA& r);
SheetFile window_sheet_file(const RUOTA& r);

}  // namespace ruota
