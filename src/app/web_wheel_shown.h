#pragma once
// The program's side of the page's door: the wheel of the running program's results table, as
// the page copies it to the door's module (door_wheel.h) before each question.
#include "gear/ruota.h"

namespace ruota {

// The table the page reads from now on (none: no program running); it must outlive the reads.
void show_wheel_of(const RUOTA* table);

}  // namespace ruota
