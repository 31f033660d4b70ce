#pragma once
// The formulas of the calculation methods. Each completes one base quantity of RUOTA from the
// stored fields, evaluated left to right in extended precision and rounded once when stored
// (gear/exact.h). None tests its operands or its result: infinities and NaN pass on as the
// arithmetic gives them.
#include "gear/ruota.h"

namespace ruota::formula {

void N_from_DP_P(RUOTA& r);    // N = DP x pi / P (product first)
void N_from_DP_M(RUOTA& r);    // N = DP / M
void N_from_DE_C_M(RUOTA& r);  // N = (DE + C) / M - 2
void M_from_P(RUOTA& r);       // M = P / pi
void M_from_DP_N(RUOTA& r);    // M = DP / N
void P_from_M(RUOTA& r);       // P = M x pi
void C_from_M(RUOTA& r);       // C = 0.3 x M
void DP_from_N_M(RUOTA& r);    // DP = N x M
void DE_from_N_M_C(RUOTA& r);  // DE = (N + 2) x M - C

}  // namespace ruota::formula
