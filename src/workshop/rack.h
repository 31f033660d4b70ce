#pragma once
// The basic racks a wheel's teeth are cut by, the pressure angles, and the tooth a rack makes as
// one value: every tooth number of the workshop is here (the table's tip and root, ISO 53's
// rack, the cutter's tip radius, the fewest teeth without undercut). Lengths in modules or mm as
// each says, angles in radians.
#include "workshop/involute.h"

namespace ruota::workshop {

struct BasicRack {
  const char* name;   // as --rack names it
  double addendum;    // ha*: the wheel's tip above the reference line, in modules
  double dedendum;    // hf*: the cutter's tip below it (the wheel's root), in modules
  double tip_radius;  // rho*: the cutter's tip radius, in modules, where it fits
};

// ISO 53 profile A: addendum 1 m, dedendum 1.25 m, cutter tip radius 0.38 m.
inline constexpr BasicRack kIsoRack{"iso", 1.0, 1.25, 0.38};
// The results table's tooth: DE = (N + 2) M - 0.3 M and DI = DP - 2.34 M, with ISO's cutter tip.
inline constexpr BasicRack kTableRack{"table", 0.85, 1.17, 0.38};

// The pressure angles a rack may have: 20° (the default), 14.5° and 25°, in radians.
inline constexpr double kPressure20 = kPi / 9;
inline constexpr double kPressure14_5 = 29 * kPi / 360;
inline constexpr double kPressure25 = 5 * kPi / 36;
// Each as it is written (degrees) and as the figures take it (radians).
struct PressureAngle {
  double degrees;
  double radians;
};
inline constexpr PressureAngle kAngle20{20, kPressure20};
inline constexpr PressureAngle kAngle14_5{14.5, kPressure14_5};
inline constexpr PressureAngle kAngle25{25, kPressure25};

// A wheel's tooth: the rack that cuts it, at which angle, how far the rack is shifted out from
// the wheel's centre, and how much thinner the tooth is for backlash.
struct ToothForm {
  BasicRack rack = kIsoRack;
  double pressure_angle = kPressure20;  // radians
  double shift = 0;                     // x, in modules
  double backlash = 0;                  // mm off the thickness on the pitch circle
};

// The tooth of the results table's wheel, the one every figure of the table is of: the table's
// rack at 20°, no shift, no backlash.
inline constexpr ToothForm kTableTooth{kTableRack, kPressure20, 0, 0};

// The tip diameter of an unshifted wheel of `teeth` teeth of `module` mm cut by `rack`, in mm:
// (z + 2 ha*) m. m 2, z 20: 43.4 mm with the table's rack (its DE), 44 mm with ISO's.
double tip_diameter(const BasicRack& rack, double module, int teeth);

// The cutter's tip radius in mm: the rack's, or the largest that fits the cutter's tip when the
// rack's does not (a full-round tip, as at 25°): rho <= (sc/2 - hf tan a) / (1/cos a - tan a),
// sc = pi m / 2 + backlash the cutter's tooth on its reference line (0.47 m at 20°, 0.60 m at
// 14.5°, 0.318 m at 25°, without backlash). ISO's rack, m 2: 0.76 mm at 20°, 0.636 mm at 25°.
double cutter_tip_radius(const ToothForm& tooth, double module);

// The fewest teeth a rack cuts without undercut when its straight flank reaches one module below
// the pitch line, as a standard rack's does (kIsoRack.addendum): 2 / sin^2 a, to the nearest
// whole number (BOSL2 gears.scad, "Corrected Gears and Profile Shifting"). 17 at 20° (17.10),
// 32 at 14.5° (31.90), 11 at 25° (11.20).
int min_teeth_without_undercut(double pressure_angle);

}  // namespace ruota::workshop
