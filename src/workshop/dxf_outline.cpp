#include "workshop/outline_files.h"

namespace ruota {

namespace {

// One group: its code on a line, its value on the next.
void group(std::string& out, int code, const std::string& value) {
  out += std::to_string(code);
  out += '\n';
  out += value;
  out += '\n';
}

// The entity's head: its handle, on layer 0, with the subclass markers R2000 asks for.
void entity(std::string& out, const char* type, const char* handle, const char* subclass) {
  group(out, 0, type);
  group(out, 5, handle);
  group(out, 100, "AcDbEntity");
  group(out, 8, "0");
  group(out, 100, subclass);
}

}  // namespace

std::string dxf_outline(const Outline& outline) {
  std::string out;
  out.reserve(outline.points.size() * 32 + 512);
  group(out, 999, outline_title(outline));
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
  entity(out, "LWPOLYLINE", "A0", "AcDbPolyline");
  group(out, 90, std::to_string(outline.points.size()));
  group(out, 70, "1");  // closed
  for (const GridPoint& p : outline.points) {
    out += "10\n";
    append_grid_decimal(out, p.x);
    out += "\n20\n";
    append_grid_decimal(out, p.y);
    out += '\n';
  }
  if (outline.request.bore_mm > 0) {
    entity(out, "CIRCLE", "A1", "AcDbCircle");
    group(out, 10, "0");
    group(out, 20, "0");
    group(out, 30, "0");
    group(out, 40, grid_decimal(to_grid(outline.bore_radius_mm())));
  }
  group(out, 0, "ENDSEC");
  group(out, 0, "EOF");
  return out;
}

}  // namespace ruota
