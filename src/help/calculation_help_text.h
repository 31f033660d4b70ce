#pragma once
// HELP1, opened from the calculation screens: why two known quantities are needed. Rows 7 to
// 41; the key wait leaves the cursor on row 42.
#include "help/help_line.h"

namespace ruota {

inline constexpr HelpLine kCalculationHelp[] = {
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {"Per conoscere le caratteristiche della ruota da esaminare il programma"},  // row 14
    {""},
    {"richiede almeno due dati noti senza i quali è impossibile risalire a "},  // row 16
    {""},
    {"tutti i parametri essendo questi dipendenti l'uno dall'altro, in una sorta di"},  // row 18
    {""},
    {"equilibrio meccanico."},  // row 20
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {"                 Premere un tasto per tornare al programma"},  // row 40
    {""},
};
static_assert(fits_on_its_row(kCalculationHelp));

}  // namespace ruota
