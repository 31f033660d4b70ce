#include "export/dxf_writer.h"

namespace ruota {

namespace {

// One group: its code on a line, its value on the next.
void group(std::string& out, int code, const std::string& value) {
  out += std::to_string(code);
  out += '\n';
  out += value;
  out += '\n';
}

// The entity's head: its handle, on its layer, with the subclass markers R2000 asks for.
// Handles count from A0 up, below the header's $HANDSEED of 100.
void entity(std::string& out, const char* type, int& handle, const char* subclass,
            const char* layer) {
  constexpr char kHex[] = "0123456789ABCDEF";
  const int h = 0xA0 + handle++;
  group(out, 0, type);
  group(out, 5, std::string{kHex[h / 16], kHex[h % 16]});
  group(out, 100, "AcDbEntity");
  group(out, 8, layer ? layer : "0");
  group(out, 100, subclass);
}

void polyline(std::string& out, const DrawnOutline& outline, int& handle) {
  entity(out, "LWPOLYLINE", handle, "AcDbPolyline", outline.layer);
  group(out, 90, std::to_string(outline.points.size()));
  group(out, 70, "1");  // closed
  for (const GridPoint& p : outline.points) {
    out += "10\n";
    append_grid_decimal(out, p.x + outline.at.x);
    out += "\n20\n";
    append_grid_decimal(out, p.y + outline.at.y);
    out += '\n';
  }
}

void circle(std::string& out, const DrawnCircle& c, GridPoint at, int& handle, const char* layer) {
  entity(out, "CIRCLE", handle, "AcDbCircle", layer);
  group(out, 10, grid_decimal(c.centre.x + at.x));
  group(out, 20, grid_decimal(c.centre.y + at.y));
  group(out, 30, "0");
  group(out, 40, grid_decimal(c.radius));
}

}  // namespace

std::string dxf_of(const Drawing& drawing) {
  std::size_t points = 0;
  for (const DrawnOutline& o : drawing.outlines) points += o.points.size();
  std::string out;
  out.reserve(points * 32 + 512);
  group(out, 999, drawing.title);
  group(out, 0, "SECTION");
  group(out, 2, "HEADER");
  group(out, 9, "$ACADVER");
  group(out, 1, "AC1015");
  group(out, 9, "$INSUNITS");
  group(out, 70, "4");  // millimetres
  group(out, 9, "$MEASUREMENT");
  group(out, 70, "1");  // metric
  group(out, 9, "$HANDSEED");
  group(out, 5, "100");
  group(out, 0, "ENDSEC");
  group(out, 0, "SECTION");
  group(out, 2, "ENTITIES");
  int handle = 0;
  for (const DrawnOutline& o : drawing.outlines) polyline(out, o, handle);
  for (const DrawnOutline& o : drawing.outlines)
    for (const DrawnCircle& c : o.holes) circle(out, c, o.at, handle, o.layer);
  group(out, 0, "ENDSEC");
  group(out, 0, "EOF");
  return out;
}

}  // namespace ruota
