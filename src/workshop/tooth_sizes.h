#pragma once
// The sizes of a wheel's teeth as its rack cuts them (rack.h's ToothForm: the rack, the pressure
// angle, the profile shift x and the backlash): tip and root, the thickness on the pitch circle
// and at the tip, the form circle where the involute starts, undercut and a pointed tip. Each
// formula's source is in docs/gear_formulas.md. Lengths in mm, shifts in modules, angles in
// radians; ruota's own sines only.
#include "workshop/rack.h"

namespace ruota::workshop {

// A tip land under this many modules is a pointed tip: it wears and chips at once.
inline constexpr double kPointedTipPerModule = 0.25;

// da = d + 2m(ha* + x - k), k the tip shortening of a pair (0 for a wheel alone; ISO 21771,
// KHK). m 2, z 20: 44 mm with ISO's rack, 43.4 mm with the table's (its DE).
double tip_diameter(const ToothForm& tooth, double module, int teeth, double shortening = 0);
// df = d - 2m(hf* - x): m 3, z 12, x 0.6: 32.1 mm (bolsover.com's worked pair).
double root_diameter(const ToothForm& tooth, double module, int teeth);
// A ring's teeth point inwards: its tip d - 2m(ha* - x) inside the pitch circle, its root
// d + 2m(hf* + x) outside (KHK, internal gears). ISO's rack, m 2, z 60: 116 and 125 mm.
double ring_tip_diameter(const ToothForm& tooth, double module, int teeth);
double ring_root_diameter(const ToothForm& tooth, double module, int teeth);

// s = m(pi/2 + 2x tan a), less the backlash: m 10, x +0.3: 17.8918 mm (SDP/SI §10).
double pitch_thickness(const ToothForm& tooth, double module);
// The tooth's thickness along the circle of diameter `diameter` (at least the base circle's),
// from its thickness s on the pitch circle: D (s/d + inv a - inv a_D), cos a_D = db / D; below 0
// where the flanks have crossed. On the tip circle it is the tip land: m 2, z 12, x 0.3:
// 0.871 mm (machinecalcs.com).
double thickness_at(double module, int teeth, double thickness, double pressure_angle,
                    double diameter);

// How deep below the rack's reference line its straight flank ends, in modules:
// hf* - rho*(1 - sin a), rho the cutter's tip radius that fits (rack.h). 1.0 for ISO's rack at
// 20° (BOSL2 gears.scad, "Corrected gears").
double flank_end_depth(const ToothForm& tooth, double module);
// The least shift that cuts `teeth` without undercut: flank_end_depth - z sin^2 a / 2, about
// 1 - z / 17.1 for ISO's rack at 20° (0.298 for 12 teeth). The rule of generated_root.h's
// GeneratedRoot::undercut, whose rolling cutter reaches past the interference point just then.
double least_shift_without_undercut(const ToothForm& tooth, double module, int teeth);
// The tooth's shift is below that: the cutter's straight flank last touches the wheel short of
// the base circle's tangent point on the line of action.
bool undercut(const ToothForm& tooth, double module, int teeth);
// The fewest teeth from kMinTeeth (ranges.h) that the tooth cuts without undercut: 18 for ISO's
// unshifted rack at 20° (17 teeth are undercut by 0.006 m), 16 for the table's.
int fewest_teeth_without_undercut(const ToothForm& tooth, double module);

// The form circle's diameter, where the involute starts: above the undercut, where the cutter's
// rounded tip leaves the involute it cut, 2 sqrt(rb^2 + (r sin a - depth m / sin a)^2) with
// depth = flank_end_depth - x; undercut, where the root's trochoid crosses the involute
// (generated_root.h's flank_r).
double form_diameter(const ToothForm& tooth, double module, int teeth);

// Every size of the tooth of a wheel alone, in mm.
struct ToothSizes {
  double addendum = 0;           // m (ha* + x): the tip above the pitch circle
  double dedendum = 0;           // m (hf* - x): the root below it
  double cutter_tip_radius = 0;  // rack.h's cutter_tip_radius
  double pitch_diameter = 0, base_diameter = 0, tip_diameter = 0, root_diameter = 0;
  double form_diameter = 0;
  double pitch_thickness = 0;  // less the backlash
  double tip_thickness = 0;    // the tip land, an arc of the tip circle
  double least_shift = 0;      // least_shift_without_undercut
  int fewest_teeth = 0;        // fewest_teeth_without_undercut
  bool undercut = false;
  bool pointed_tip = false;  // the tip land under kPointedTipPerModule
};

// ISO's rack, m 2, z 12, x 0.3: tip 29.2 mm, root 20.2 mm, 3.578 mm thick on the pitch circle
// and 0.871 mm at the tip, not undercut (the least shift 0.298), not pointed.
ToothSizes tooth_sizes(const ToothForm& tooth, double module, int teeth);

}  // namespace ruota::workshop
