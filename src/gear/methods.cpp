#include "gear/methods.h"

#include "gear/formulas.h"

namespace ruota {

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

std::string_view question(Field f) {
  switch (f) {
    case Field::DP:
      return "Diametro primitivo ";
    case Field::P:
      return "Passo ";
    case Field::M:
      return "Modulo ";
    case Field::DE:
      return "Diametro esterno ";
    case Field::N:
      return "Numero di denti ";
  }
  return {};
}

namespace {

using namespace formula;
using enum Field;
using enum Screen;

struct Entry {
  Screen screen;
  char key;
  Method method;
};

// clang-format off
constexpr Entry kMethods[] = {
  // Number of teeth.
  {MSG1, '1', {DP, P, {N_from_DP_P,   M_from_P,      C_from_M,      DE_from_N_M_C}}},
  {MSG1, '2', {DP, M, {N_from_DP_M,   P_from_M,      C_from_M,      DE_from_N_M_C}}},
  {MSG1, '3', {DE, M, {C_from_M,      N_from_DE_C_M, P_from_M,      DP_from_N_M}}},
  {MSG1, '4', {DE, P, {M_from_P,      C_from_M,      N_from_DE_C_M, DP_from_N_M}}},
  // Module.
  {MSG2, '1', {P,  N, {M_from_P,      DP_from_N_M,   C_from_M,      DE_from_N_M_C}}},
  {MSG2, '2', {DP, N, {M_from_DP_N,   P_from_M,      C_from_M,      DE_from_N_M_C}}},
  {MSG2, '3', {DE, P, {M_from_P,      C_from_M,      N_from_DE_C_M, DP_from_N_M}}},
  // Circular pitch.
  {MSG3, '1', {M,  N, {DP_from_N_M,   P_from_M,      C_from_M,      DE_from_N_M_C}}},
  {MSG3, '2', {DP, N, {M_from_DP_N,   P_from_M,      C_from_M,      DE_from_N_M_C}}},
  {MSG3, '3', {DE, M, {P_from_M,      C_from_M,      N_from_DE_C_M, DP_from_N_M}}},
  // Outside diameter.
  {MSG4, '1', {M,  N, {C_from_M,      DE_from_N_M_C, DP_from_N_M,   P_from_M}}},
  {MSG4, '2', {DP, N, {M_from_DP_N,   P_from_M,      C_from_M,      DE_from_N_M_C}}},
  {MSG4, '3', {DP, M, {P_from_M,      N_from_DP_M,   C_from_M,      DE_from_N_M_C}}},
  {MSG4, '4', {P,  N, {M_from_P,      C_from_M,      DE_from_N_M_C, DP_from_N_M}}},
  // Pitch diameter.
  {MSG5, '1', {M,  N, {C_from_M,      DE_from_N_M_C, DP_from_N_M,   P_from_M}}},
  {MSG5, '2', {DE, M, {P_from_M,      C_from_M,      N_from_DE_C_M, DP_from_N_M}}},
  {MSG5, '3', {P,  N, {M_from_P,      C_from_M,      DE_from_N_M_C, DP_from_N_M}}},
};
// clang-format on

}  // namespace

const Method* method_of(Screen screen, char key) {
  for (const Entry& e : kMethods)
    if (e.screen == screen && e.key == key) return &e.method;
  return nullptr;
}

void run_formulas(const Method& method, RUOTA& r) {
  for (Formula f : method.formulas) f(r);
}

}  // namespace ruota
