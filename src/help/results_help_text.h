/*
 * Assembles the results help at compile time, from fixed texts and one row made of an indent and
 * the address in settings. That row is composed in a character array, a view of it goes into the
 * row table, and the table with its last row number forms the HelpText that HELP2 displays. A
 * static assertion checks the finished layout, so an edit that breaks it stops the build.
 */
#pragma once
// HELP2, opened from the results table: how far its values go, and the standard modules
// (UNI 6586). Rows 7 to 53; the key wait leaves the cursor on row 54.
#include <algorithm>
#include <array>

#include "help/help_line.h"
#include "screen_base/settings.h"

namespace ruota {

// The web address, from column 19.
inline constexpr std::size_t kAddressIndent = 18;
// The array's size follows the length of the address, so a different address needs no change here.
// It holds no terminating zero.
inline constexpr auto kAddressRowChars = [] {
  std::array<char, kAddressIndent + settings::kWebAddress.size()> row{};
  std::fill_n(row.begin(), kAddressIndent, ' ');
  std::copy(settings::kWebAddress.begin(), settings::kWebAddress.end(),
            row.begin() + kAddressIndent);
  return row;
}();
// The length is passed explicitly because no zero ends the characters. The view stays valid
// because the array it points into has static storage.
inline constexpr std::string_view kAddressRow{kAddressRowChars.data(), kAddressRowChars.size()};

// Row numbers must rise strictly: show_help advances through the list only when the next entry's
// row comes up, so an entry out of order would hold back itself and those after it. Unlisted rows
// come out blank in kHelpColour; row 50 is listed, though empty, so the link colour lasts through
// it and changes back at row 51.
inline constexpr HelpRow kResultsHelpRows[] = {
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
    {49, kAddressRow, kLinkColour},
    {50, "", kLinkColour},
    {52, "                 Premere un tasto per tornare al programma"},
};
// One row past the prompt on row 52, so a blank line is written below it before the key wait.
inline constexpr HelpText kResultsHelp{kResultsHelpRows, 53};
// The indent uses 18 of the 77 characters a line may have, which leaves 59 for the address. The
// check also fails if rows are out of order or lie beyond the last row.
static_assert(fits_on_its_rows(kResultsHelp), "the web address is too long for its row");

}  // namespace ruota
