#pragma once
// HELP, opened from the main menu: what the five quantities mean. Rows 7 to 40; the key wait
// leaves the cursor on row 41.
#include "help/help_line.h"

namespace ruota {

inline constexpr HelpRow kMenuHelpRows[] = {
    {8, "    Il N° DEI DENTI --> è intuitivo !!!"},
    {11, "    Il MODULO  --> è il rapporto tra il passo e PI-GRECO"},
    {14, "    Il PASSO --> è la distanza tra i denti ed è uguale al modulo per PI-GRECO"},
    {17, "    Il DIAMETRO della circonferenza esterna --> è il diametro primitivo "},
    {19, "aumentato del doppio dell'altezza del dente meno il gioco di testa"},
    {21, "Il gioco di testa è la distanza che bisogna togliere all'altezza "},
    {23, "del dente affinchè non si abbia interferenza tra quest'ultimo e"},
    {25, "la corrispondente gola sulla ruota coniugata"},
    {28, "    Il DIAMETRO della circonferenza primitiva --> è quella sulla quale"},
    {30, "si basano tutti i calcoli in fase di progettazione; è utile conoscerla"},
    {32, "per accoppiare una ruota dentata a quella in nostro possesso"},
    {39, "                Premere un tasto per tornare al programma"},
};
inline constexpr HelpText kMenuHelp{kMenuHelpRows, 40};
static_assert(fits_on_its_rows(kMenuHelp));

}  // namespace ruota
