#pragma once
// The seventeen calculation methods: for each key of each calculation screen, the two base
// quantities asked for and the formulas that complete the other four, in their order.
#include <array>
#include <string_view>

#include "gear/ruota.h"
#include "shell/screen.h"

namespace ruota {

// The base quantities a method can ask for.
enum class Field { N, M, P, DP, DE };

float& field(RUOTA& r, Field f);
// The question CHIEDI_NUMERO asks for the field (it adds "? " itself).
std::string_view question(Field f);

using Formula = void (*)(RUOTA&);

struct Method {
  Field first, second;              // asked in this order
  std::array<Formula, 4> formulas;  // computed in this order
};

// The method behind `key` ('1' to '4') of the calculation screen MSG1..MSG5; nullptr if the
// screen lists no such method.
const Method* method_of(Screen screen, char key);

// Completes the four base quantities that were not entered; the two entered stay as typed.
void run_formulas(const Method& method, RUOTA& r);

}  // namespace ruota
