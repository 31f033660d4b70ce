#pragma once
// The numbers of the program's results table that the page's door (web_door.h) reads, in the
// order the page copies them from the program's module to the door's: the door is a module of
// its own, made after the program's first picture, and holds no program.
#include <array>

#include "gear/ruota.h"

namespace ruota {

inline constexpr std::array<float RUOTA::*, 15> kDoorWheelNumbers = {
    &RUOTA::N, &RUOTA::M,  &RUOTA::P,  &RUOTA::DP, &RUOTA::DE, &RUOTA::C,  &RUOTA::H, &RUOTA::DI,
    &RUOTA::L, &RUOTA::L1, &RUOTA::L2, &RUOTA::S,  &RUOTA::S1, &RUOTA::S2, &RUOTA::T};
using DoorWheelNumbers = std::array<float, kDoorWheelNumbers.size()>;

}  // namespace ruota
