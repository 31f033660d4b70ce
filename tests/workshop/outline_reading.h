#pragma once
// The outline as a test reads it back from its DXF: the LWPOLYLINE's vertices in mm, whether it
// is closed, and the CIRCLEs' radii.
#include <sstream>
#include <string>
#include <vector>

namespace ruota::workshop::testing {

struct P {
  double x, y;
};

struct Dxf {
  std::vector<P> points;
  bool closed = false;
  int polylines = 0;
  std::vector<double> circle_radii;
};

// Group by group: the LWPOLYLINE's vertices and flag, the CIRCLEs' radii.
inline Dxf parse_dxf(const std::string& text) {
  Dxf dxf;
  std::istringstream in(text);
  std::string code, value, entity;
  while (std::getline(in, code) && std::getline(in, value)) {
    const int c = std::stoi(code);
    if (c == 0) entity = value;
    if (c == 0 && value == "LWPOLYLINE") ++dxf.polylines;
    if (entity == "LWPOLYLINE" && c == 70) dxf.closed = (std::stoi(value) & 1) != 0;
    if (entity == "LWPOLYLINE" && c == 10) dxf.points.push_back({std::stod(value), 0});
    if (entity == "LWPOLYLINE" && c == 20) dxf.points.back().y = std::stod(value);
    if (entity == "CIRCLE" && c == 40) dxf.circle_radii.push_back(std::stod(value));
  }
  return dxf;
}

}  // namespace ruota::workshop::testing
