#pragma once
// RUOTA: every quantity of the one wheel being computed, and the few working values the screens
// share. One instance for the whole run; every screen reads and writes it by field name.
#include <string>

namespace ruota {

struct RUOTA {
  // Base quantities (mm, teeth), written by the calculation screens.
  float N = 0;   // number of teeth; may be fractional
  float M = 0;   // module
  float P = 0;   // circular pitch
  float DP = 0;  // pitch diameter
  float DE = 0;  // outside diameter
  float C = 0;   // tip clearance
  // Derived quantities, written by the results table each time it is drawn.
  float H = 0;                  // tooth height
  float DI = 0;                 // root diameter
  float L = 0, L1 = 0, L2 = 0;  // face widths: rare use, normal transmission, heavy load
  float S = 0, S1 = 0, S2 = 0;  // tooth thickness: cast, milled, inserted iron teeth
  float T = 0;                  // rev/min at the speed of the row being printed
  // Working values.
  std::string A;                         // the key SCEGLI accepted last, upper-cased
  std::string FORMAT, FORMAT1, FORMAT3;  // row templates of the results table
  float X = 0, Y = 0;                    // reference point of the tooth drawing, screen pixels
  float ANG = 0, ANG1 = 0, ANG2 = 0, ANG3 = 0, ANG4 = 0, ANG5 = 0, ANG6 = 0, ANG7 = 0,
        ANG8 = 0;  // arc angles of the drawing, radians

  // Every number to 0, every text to empty.
  void reset() { *this = RUOTA{}; }
  bool operator==(const RUOTA&) const = default;
};

}  // namespace ruota
