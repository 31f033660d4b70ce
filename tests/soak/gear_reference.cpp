/*
 * Computes a gear from two given quantities, apart from the code of the screens. method_of turns a
 * screen and a key into the pair asked for, base_quantities stores the pair and calls the small
 * formulas in an order that has their operands ready, and with_derived_quantities adds the rest.
 * The formulas pass results on through the fields of RUOTA, so a call made too early would read a
 * field not yet computed.
 */
#include "soak/gear_reference.h"

#include <cmath>

#include "gear/exact.h"

namespace ruota::soak {

namespace {

constexpr float kClearance = 0.3f;
constexpr float kTwo = 2.0f;

void C(RUOTA& r) {
  store(r.C, ext(kClearance) * r.M);
}
// Needs C already stored. With M = 2 and N = 20, C is 0.6 and DE is 22 * 2 - 0.6 = 43.4.
void DE(RUOTA& r) {
  store(r.DE, (ext(r.N) + kTwo) * r.M - r.C);
}
// DE solved for N, so it needs C and M: (43.4 + 0.6) / 2 - 2 = 20.
void N_from_DE(RUOTA& r) {
  store(r.N, (ext(r.DE) + r.C) / r.M - kTwo);
}
void DP_from_N(RUOTA& r) {
  store(r.DP, ext(r.N) * r.M);
}
void P_from_M(RUOTA& r) {
  store(r.P, ext(r.M) * kProgramPi);
}
void M_from_P(RUOTA& r) {
  store(r.M, ext(r.P) / kProgramPi);
}

// Order counts: the same two fields swapped are a different method.
bool is(Method m, Field a, Field b) {
  return m.first == a && m.second == b;
}

}  // namespace

std::optional<Method> method_of(int screen, int key) {
  using F = Field;
  static const Method kMethods[5][4] = {
      {{F::DP, F::P}, {F::DP, F::M}, {F::DE, F::M}, {F::DE, F::P}},
      {{F::P, F::N}, {F::DP, F::N}, {F::DE, F::P}, {}},
      {{F::M, F::N}, {F::DP, F::N}, {F::DE, F::M}, {}},
      {{F::M, F::N}, {F::DP, F::N}, {F::DP, F::M}, {F::P, F::N}},
      {{F::M, F::N}, {F::DE, F::M}, {F::P, F::N}, {}},
  };
  // How many keys each screen offers. Without this limit an empty {} entry would pass for a method
  // that asks for N twice.
  constexpr int kKeys[5] = {4, 3, 3, 4, 3};
  if (screen < 1 || screen > 5 || key < 1 || key > kKeys[screen - 1]) return std::nullopt;
  return kMethods[screen - 1][key - 1];
}

float& field(RUOTA& r, Field f) {
  switch (f) {
    case Field::N:
      return r.N;
    case Field::M:
      return r.M;
    case Field::P:
      return r.P;
    case Field::DP:
      return r.DP;
    case Field::DE:
      return r.DE;
  }
  return r.N;
}

RUOTA base_quantities(Method method, float first, float second) {
  RUOTA r;
  field(r, method.first) = first;
  field(r, method.second) = second;
  using F = Field;
  if (is(method, F::DP, F::P)) {
    store(r.N, ext(r.DP) * kProgramPi / r.P);
    M_from_P(r);
    C(r);
    DE(r);
  } else if (is(method, F::DP, F::M)) {
    store(r.N, ext(r.DP) / r.M);
    P_from_M(r);
    C(r);
    DE(r);
  } else if (is(method, F::DE, F::M)) {
    C(r);
    N_from_DE(r);
    P_from_M(r);
    DP_from_N(r);
  } else if (is(method, F::DE, F::P)) {
    // M comes first because C is computed from it, and N from both.
    M_from_P(r);
    C(r);
    N_from_DE(r);
    DP_from_N(r);
  } else if (is(method, F::P, F::N)) {
    M_from_P(r);
    DP_from_N(r);
    C(r);
    DE(r);
  } else if (is(method, F::DP, F::N)) {
    store(r.M, ext(r.DP) / r.N);
    P_from_M(r);
    C(r);
    DE(r);
  } else {  // M, N
    DP_from_N(r);
    P_from_M(r);
    C(r);
    DE(r);
  }
  return r;
}

RUOTA with_derived_quantities(RUOTA r) {
  store(r.L, ext(r.M) * 6.0f);
  store(r.L1, ext(r.M) * 10.0f);
  store(r.L2, ext(r.M) * 15.0f);
  store(r.S, ext(r.P) * 0.475f);
  store(r.S1, ext(r.P) * 0.5f);
  store(r.S2, ext(r.P) * 0.4f);
  store(r.H, ext(r.M) * 2.0f);
  store(r.DI, ext(r.DP) - ext(r.M) * 2.34f);
  // 780000 mm per minute over the circumference: a DP of 100 gives about 2482.8 turns.
  store(r.T, ext(780000.0) / (ext(r.DP) * kProgramPi));
  return r;
}

bool same(float a, float b) {
  // == alone would call two NaNs different and 0.0 and -0.0 the same.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace ruota::soak
