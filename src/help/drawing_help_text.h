#pragma once
// HELP3, opened from the tooth drawing: what the picture shows. Rows 7 to 40; the key wait
// leaves the cursor on row 41.
#include "help/help_line.h"

namespace ruota {

inline constexpr HelpRow kDrawingHelpRows[] = {
    {14, "Questo disegno (per la verita' abbastanza stilizzato, ma questo purtroppo"},
    {16, "e' quanto offre la grafica disponibile) raffigura il dente della ruota calco-"},
    {18, "lata e fornisce la posizione dei risultati calcolati con la tabella."},
    {39, "                 Premere un tasto per tornare al programma"},
};
inline constexpr HelpText kDrawingHelp{kDrawingHelpRows, 40};
static_assert(fits_on_its_rows(kDrawingHelp));

}  // namespace ruota
