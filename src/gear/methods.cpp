/*
 * Maps the five base quantities to their record fields and question texts, and picks and runs the
 * recipe that completes a wheel from two of them. method_of looks up a row of a constant table,
 * and run_formulas applies that row's four functions to the record. The two entered values must
 * already be in their fields, because the formulas read their operands from there.
 */
#include "gear/methods.h"

#include "gear/formulas.h"

namespace ruota {

namespace {

// In the order of Quantity.
constexpr float RUOTA::*kValues[] = {&RUOTA::N, &RUOTA::M, &RUOTA::P, &RUOTA::DP, &RUOTA::DE};
constexpr std::string_view kQuestions[] = {"Numero di denti ", "Modulo ", "Passo ",
                                           "Diametro primitivo ", "Diametro esterno "};

}  // namespace

float& value_of(RUOTA& r, Quantity q) {
  // The enumerator's value is the index, with no range check, so a change to Quantity has to be
  // made in both arrays too.
  return r.*kValues[static_cast<int>(q)];
}

std::string_view question(Quantity q) {
  return kQuestions[static_cast<int>(q)];
}

namespace {

using namespace formula;
using enum Quantity;

struct Entry {
  Quantity computed;
  char key;
  Method method;
};

// clang-format off
constexpr Entry kMethods[] = {
  // Number of teeth.
  {N,  '1', {DP, P, {N_from_DP_P,   M_from_P,      C_from_M,      DE_from_N_M_C}}},
  {N,  '2', {DP, M, {N_from_DP_M,   P_from_M,      C_from_M,      DE_from_N_M_C}}},
  {N,  '3', {DE, M, {C_from_M,      N_from_DE_C_M, P_from_M,      DP_from_N_M}}},
  {N,  '4', {DE, P, {M_from_P,      C_from_M,      N_from_DE_C_M, DP_from_N_M}}},
  // Module.
  {M,  '1', {P,  N, {M_from_P,      DP_from_N_M,   C_from_M,      DE_from_N_M_C}}},
  {M,  '2', {DP, N, {M_from_DP_N,   P_from_M,      C_from_M,      DE_from_N_M_C}}},
  {M,  '3', {DE, P, {M_from_P,      C_from_M,      N_from_DE_C_M, DP_from_N_M}}},
  // Circular pitch.
  {P,  '1', {M,  N, {DP_from_N_M,   P_from_M,      C_from_M,      DE_from_N_M_C}}},
  {P,  '2', {DP, N, {M_from_DP_N,   P_from_M,      C_from_M,      DE_from_N_M_C}}},
  {P,  '3', {DE, M, {P_from_M,      C_from_M,      N_from_DE_C_M, DP_from_N_M}}},
  // Outside diameter.
  {DE, '1', {M,  N, {C_from_M,      DE_from_N_M_C, DP_from_N_M,   P_from_M}}},
  {DE, '2', {DP, N, {M_from_DP_N,   P_from_M,      C_from_M,      DE_from_N_M_C}}},
  {DE, '3', {DP, M, {P_from_M,      N_from_DP_M,   C_from_M,      DE_from_N_M_C}}},
  {DE, '4', {P,  N, {M_from_P,      C_from_M,      DE_from_N_M_C, DP_from_N_M}}},
  // Pitch diameter.
  {DP, '1', {M,  N, {C_from_M,      DE_from_N_M_C, DP_from_N_M,   P_from_M}}},
  {DP, '2', {DE, M, {P_from_M,      C_from_M,      N_from_DE_C_M, DP_from_N_M}}},
  {DP, '3', {P,  N, {M_from_P,      C_from_M,      DE_from_N_M_C, DP_from_N_M}}},
};
// clang-format on

}  // namespace

const Method* method_of(Quantity computed, char key) {
  // The pointer returned leads into the constant table, so it stays valid for the whole run and
  // the caller does not own it.
  for (const Entry& e : kMethods)
    if (e.computed == computed && e.key == key) return &e.method;
  return nullptr;
}

void run_formulas(const Method& method, RUOTA& r) {
  for (Formula f : method.formulas) f(r);
}

}  // namespace ruota
