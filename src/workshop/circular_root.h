#pragma once
// The root between two teeth as a circular fillet and the root circle: the fillet is the largest
// circle of radius up to the rack's cutter tip radius (0.38 m for ISO 53's rack and the table's)
// tangent to the flank and to the root circle, touching the flank no higher than a standard
// mate's tip reaches (kIsoRack.addendum, one module below the pitch circle), and fitting in half
// the space. It leaves no undercut: below rack.h's min_teeth_without_undercut a wheel cut by a
// rack would have one, and its mate must then not reach below the involute's start. Lengths in
// mm, angles in radians, in tooth_flank.h's frame.
#include <vector>

#include "workshop/rack.h"
#include "workshop/tooth_flank.h"

namespace ruota::workshop {

// The circle tangent to the flank at `touch` and to the root circle from outside.
struct Fillet {
  double touch_r = 0;  // where it touches the flank, mm from the centre
  FlankPoint touch;
  double radius = 0;
  Vec centre;
  bool fits = false;  // no larger than the rack's, and in half the space
};

// The fillet touching the flank highest; `fits` false when none fits. The table's m 3, z 20
// wheel: 0.51491 mm, bounded by half the space, not by the rack's 1.14 mm; a rack whose tip
// radius is 0.1 m bounds it at 0.3 mm.
Fillet root_fillet(const Tooth& tooth, const BasicRack& rack);

// The fillet's and the root circle's chords within e of them, counted before a point is made.
struct RootChords {
  int fillet = 0, root = 0;
  double fillet_from = 0, fillet_sweep = 0, root_from = 0;  // angles
  int points() const { return fillet + root; }
};
RootChords root_chords(const Tooth& tooth, const Fillet& fillet, double e);

// From where the fillet leaves the flank (that point not included) to the middle of the space.
void append_root(std::vector<Vec>& out, const Tooth& tooth, const Fillet& fillet,
                 const RootChords& chords);

}  // namespace ruota::workshop
