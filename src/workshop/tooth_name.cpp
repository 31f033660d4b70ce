#include "workshop/tooth_name.h"

#include "export/grid.h"

namespace ruota::workshop {

std::string rack_words(const BasicRack& rack) {
  return std::string(rack.name) == kTableRack.name ? "dente della tabella" : "ISO 53 profilo A";
}

double pressure_angle_degrees(double radians) {
  for (const PressureAngle& a : {kAngle20, kAngle14_5, kAngle25})
    if (a.radians == radians) return a.degrees;
  return radians * 180 / kPi;
}

std::string tooth_name(const ToothForm& tooth) {
  const std::string rack = std::string(tooth.rack.name) == kTableRack.name
                               ? "dente della tabella"
                               : "dente ISO 53 profilo A";
  const std::string shift = (tooth.shift > 0 ? "+" : "") + grid_decimal(to_grid(tooth.shift));
  return rack + ", " + grid_decimal(to_grid(pressure_angle_degrees(tooth.pressure_angle))) +
         "\u00B0, spostamento " + shift;
}

}  // namespace ruota::workshop
