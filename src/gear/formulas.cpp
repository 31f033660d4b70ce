#include "gear/formulas.h"

#include "gear/exact.h"

namespace ruota::formula {

namespace {

// Both held in single precision, like the fields they meet.
constexpr float kClearanceFactor = 0.3f;
constexpr float kTwo = 2.0f;

}  // namespace

// clang-format off
void N_from_DP_P(RUOTA& r) { store(r.N, ext(r.DP) * kProgramPi / r.P); }
void N_from_DP_M(RUOTA& r) { store(r.N, ext(r.DP) / r.M); }
void N_from_DE_C_M(RUOTA& r) { store(r.N, (ext(r.DE) + r.C) / r.M - kTwo); }
void M_from_P(RUOTA& r) { store(r.M, ext(r.P) / kProgramPi); }
void M_from_DP_N(RUOTA& r) { store(r.M, ext(r.DP) / r.N); }
void P_from_M(RUOTA& r) { store(r.P, ext(r.M) * kProgramPi); }
void C_from_M(RUOTA& r) { store(r.C, ext(kClearanceFactor) * r.M); }
void DP_from_N_M(RUOTA& r) { store(r.DP, ext(r.N) * r.M); }
void DE_from_N_M_C(RUOTA& r) { store(r.DE, (ext(r.N) + kTwo) * r.M - r.C); }
// clang-format on

}  // namespace ruota::formula
