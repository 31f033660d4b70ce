#pragma once
// HELP1, opened from the calculation screens: why two known quantities are needed. Rows 7 to
// 41; the key wait leaves the cursor on row 42.
#include "help/help_line.h"

namespace ruota {

inline constexpr HelpRow kCalculationHelpRows[] = {
    {14, "Per conoscere le caratteristiche della ruota da esaminare il programma"},
    {16, "richiede almeno due dati noti senza i quali è impossibile risalire a "},
    {18, "tutti i parametri essendo questi dipendenti l'uno dall'altro, in una sorta di"},
    {20, "equilibrio meccanico."},
    {40, "                 Premere un tasto per tornare al programma"},
};
inline constexpr HelpText kCalculationHelp{kCalculationHelpRows, 41};
static_assert(fits_on_its_rows(kCalculationHelp));

}  // namespace ruota
