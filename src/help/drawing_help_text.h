#pragma once
// HELP3, opened from the tooth drawing: what the picture shows. Rows 7 to 40; the key wait
// leaves the cursor on row 41.
#include "help/help_line.h"

namespace ruota {

inline constexpr HelpLine kDrawingHelp[] = {
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {"Questo disegno (per la verita' abbastanza stilizzato, ma questo purtroppo"},  // row 14
    {""},
    {"e' quanto offre la grafica disponibile) raffigura il dente della ruota calco-"},  // row 16
    {""},
    {"lata e fornisce la posizione dei risultati calcolati con la tabella."},  // row 18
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
    {""},
    {"                 Premere un tasto per tornare al programma"},  // row 39
    {""},
};
static_assert(fits_on_its_row(kDrawingHelp));

}  // namespace ruota
