/*
 * Holds the wanted content of the four help screens as plain data, so that tests compare what a
 * run displays with one table. Each entry joins a screen's function to its rows of text and to the
 * row where the cursor waits. The in-program tests pick an entry by name, start from 56 blank
 * rows, fill in the listed ones and compare rows 7 to 55, so a stray character on an unlisted row
 * fails as well. The table is built once, on the first call, and shared by reference.
 */
#pragma once
// The help screens as they must read, row by row: every row of 7 to 55 not listed is blank.
#include <ostream>
#include <string>
#include <vector>

#include "help/help_screens.h"
#include "screen_base/settings.h"

namespace ruota::testing {

// Filled by position in the table below, so the order of the members matters. The colour comes
// last and has a default, which lets nearly every row leave it out.
struct ExpectedLine {
  // Counted from the top of the whole screen, not of the help area. The in-program test uses it
  // unchecked as an index into 56 entries, so it must stay within 7 to 55; of two lines with the
  // same row, the later would win.
  int row;
  // Owns its characters, since the web address row is put together at run time.
  std::string text;   // as written, trailing blanks included
  // The letter is handed to painted() together with the text. Only the web address row sets
  // another one, 'b'.
  char colour = 'e';  // yellow
};

struct ExpectedHelp {
  // Also the key for the lookup in the in-program tests, which throws if no entry has exactly this
  // name.
  const char* name;
  // Lets a test call the screen directly with a Session; the in-program tests reach it through key
  // presses instead.
  void (*show)(Session&);
  std::vector<ExpectedLine> lines;
  // Two rows below the last listed line in all four entries, for example 41 after the prompt on
  // row 39. The in-program test expects column 1.
  int cursor_row;  // where the text leaves the cursor while the key is awaited
};

// Names the screen in the test's name and messages.
inline void PrintTo(const ExpectedHelp& help, std::ostream* os) {
  *os << help.name;
}

// Inline, so several test files can include the header and still share one table.
inline const std::vector<ExpectedHelp>& expected_help_screens() {
  // A local static is built on the first call, so the table does not depend on the order in which
  // globals of different files are set up.
  static const std::vector<ExpectedHelp> screens = {
      {"HELP",
       HELP,
       {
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
       },
       41},
      {"HELP1",
       HELP1,
       {
           {14, "Per conoscere le caratteristiche della ruota da esaminare il programma"},
           {16, "richiede almeno due dati noti senza i quali è impossibile risalire a "},
           {18, "tutti i parametri essendo questi dipendenti l'uno dall'altro, in una sorta di"},
           {20, "equilibrio meccanico."},
           {40, "                 Premere un tasto per tornare al programma"},
       },
       42},
      {"HELP2",
       HELP2,
       {
           {7, "La Tabella calcoli fornisce tutte le informazioni in base ai dati immessi"},
           {9, "Ovviamente  quelle che prevedono più valori come ad esempio la velocità"},
           {11, "massima ammissibile e/o la larghezza del dente sono valori base indicativi"},
           {13, "essendo impossibile in questa sede calcolarli con assoluta precisione dato"},
           {15, "che molti fattori dipendono sopratutto dalla natura del materiale di cui"},
           {17, "e fatta la ruota dentata."},
           {19, "****************************    SUGGERIMENTO    ***************************"},
           {21, "La condizione più comune è quella in cui riusciamo a misurare con un cali-"},
           {23, "bro il diametro esterno e, con un provapassi, una indicazione del passo."},
           {25, "A meno di avere avuto la fortuna che il passo corrisponda perfettamente, una"},
           {27, "volta inseriti i dati il programma fornirà una indicazione del modulo che "},
           {29, "non rientra tra quelli standard, che sono, secondo la tabella uni 6586 : "},
           {31, "0.1 - 0.15 - 0.2 - 0.25 - 0.3 - 0.4 - 0.5 - 0.6 quelli fini ; 1 - 1.25 - 1.5 "},
           {33, "2 - 2.5 - 3 - 4 - 5 - 6 - 8 - 10 - 12 - 16 - 20 - 25 - 32 - 40 - 50 quelli"},
           {35, "preferenziali e, 0.75 - 1.125 - 1.375 - 1.75 - 2.25 - 2.75 - 3.5 - 4.5 - 5.5"},
           {37, "9 - 11 - 14 - 18 - 22 - 28 - 36 - 45 quelli non preferenziali."},
           {39, "Suggerisco quindi di ripetere il calcolo con il diametro misurato, inserendo"},
           {41, "il valore del modulo che più si avvicina a quello standard, cosi'facendo si"},
           {43, "dovrebbe ottenere lo stesso numero di denti del calcolo precedente ed una"},
           {45, "leggera differenza nei decimali del passo. Per maggiori info ed una dimo-"},
           {47, "strazione fotografica  sull'uso del programma visita :"},
           {49, std::string(18, ' ') + std::string(settings::kWebAddress), 'b'},
           {52, "                 Premere un tasto per tornare al programma"},
       },
       54},
      {"HELP3",
       HELP3,
       {
           {14, "Questo disegno (per la verita' abbastanza stilizzato, ma questo purtroppo"},
           {16, "e' quanto offre la grafica disponibile) raffigura il dente della ruota calco-"},
           {18, "lata e fornisce la posizione dei risultati calcolati con la tabella."},
           {39, "                 Premere un tasto per tornare al programma"},
       },
       41},
  };
  // Callers may keep references to single entries, as the lookup in the in-program tests does.
  // They stay valid because the vector is const and lives until the program ends; returning a copy
  // would leave them dangling.
  return screens;
}

}  // namespace ruota::testing
