#include "results/derived.h"

#include "gear/exact.h"

namespace ruota {

// The factors are float constants: 0.475, 0.4 and 2.34 carry their float rounding.
void derive_table_quantities(RUOTA& r) {
  store(r.L, ext(r.M) * 6.0f);
  store(r.L1, ext(r.M) * 10.0f);
  store(r.L2, ext(r.M) * 15.0f);
  store(r.S, ext(r.P) * 0.475f);
  store(r.S1, ext(r.P) * 0.5f);
  store(r.S2, ext(r.P) * 0.4f);
  store(r.H, ext(r.M) * 2.0f);
  store(r.DI, ext(r.DP) - ext(r.M) * 2.34f);
}

void derive_revolutions(RUOTA& r, double mm_per_minute) {
  store(r.T, ext(mm_per_minute) / (ext(r.DP) * kProgramPi));
}

}  // namespace ruota
