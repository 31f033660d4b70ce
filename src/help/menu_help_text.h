#pragma once
// HELP, opened from the main menu: what the five quantities mean. Rows 7 to 40; the key wait
// leaves the cursor on row 41.
#include "help/help_line.h"

namespace ruota {

inline constexpr HelpLine kMenuHelp[] = {
    {""},
    {"    Il N° DEI DENTI --> è intuitivo !!!"},  // row 8
    {""},
    {""},
    {"    Il MODULO  --> è il rapporto tra il passo e PI-GRECO"},  // row 11
    {""},
    {""},
    {"    Il PASSO --> è la distanza tra i denti ed è uguale al modulo per PI-GRECO"},  // row 14
    {""},
    {""},
    {"    Il DIAMETRO della circonferenza esterna --> è il diametro primitivo "},  // row 17
    {""},
    {"aumentato del doppio dell'altezza del dente meno il gioco di testa"},  // row 19
    {""},
    {"Il gioco di testa è la distanza che bisogna togliere all'altezza "},  // row 21
    {""},
    {"del dente affinchè non si abbia interferenza tra quest'ultimo e"},  // row 23
    {""},
    {"la corrispondente gola sulla ruota coniugata"},  // row 25
    {""},
    {""},
    {"    Il DIAMETRO della circonferenza primitiva --> è quella sulla quale"},  // row 28
    {""},
    {"si basano tutti i calcoli in fase di progettazione; è utile conoscerla"},  // row 30
    {""},
    {"per accoppiare una ruota dentata a quella in nostro possesso"},  // row 32
    {""},
    {""},
    {""},
    {""},
    {""},
    {""},
    {"                Premere un tasto per tornare al programma"},  // row 39
    {""},
};
static_assert(fits_on_its_row(kMenuHelp));

}  // namespace ruota
