#pragma once
// The seventeen calculation methods: for each quantity to compute and each method's key, the two
// base quantities asked for and the formulas that complete the other four, in their order.
#include <array>
#include <string_view>

#include "gear/ruota.h"

namespace ruota {

// The base quantities: the five a method can ask for, and the five it can compute.
enum class Quantity { N, M, P, DP, DE };

float& value_of(RUOTA& r, Quantity q);
// The question CHIEDI_NUMERO asks for the quantity (it adds "? " itself).
std::string_view question(Quantity q);

using Formula = void (*)(RUOTA&);

struct Method {
  Quantity first, second;           // asked in this order
  std::array<Formula, 4> formulas;  // computed in this order
};

// The method behind `key` ('1' to '4') among those that compute `computed`; nullptr if there
// is no such method.
const Method* method_of(Quantity computed, char key);

// Completes the four base quantities that were not entered; the two entered stay as typed.
void run_formulas(const Method& method, RUOTA& r);

}  // namespace ruota
