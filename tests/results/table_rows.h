#pragma once
// The results table as the screen shows it, for the results tests.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/display.h"
#include "platform/screen_text.h"
#include "platform/utf8.h"

namespace ruota::testing {

// One row of the screen as read back: its text with trailing blanks trimmed, and the colour
// of its characters ('b' light cyan, 'e' yellow).
struct TableRow {
  int row;
  std::string_view text;
  char colour;
};

// Module 3 and 20 teeth: rows 14 to 53.
inline constexpr TableRow kModule3Teeth20[] = {
    {14, "--------------------------------------------------------------------------------", 'b'},
    {15, "", 'b'},
    {16, " CARATTERISTICHE DELLA RUOTA DENTATA CON ANGOLO DI PRESSIONE TRA I DENTI DI 20°", 'b'},
    {17, "", 'b'},
    {18, "--------------------------------------------------------------------------------", 'b'},
    {19, "      N°                PASSO    H del            DIAMETRI DELLA RUOTA", 'b'},
    {20, "", 'b'},
    {21, "    DENTI    MODULO    (in mm)   Dente     Esterno     Primitivo     Interno", 'b'},
    {22, "   -------  --------   -------  -------   ---------   -----------   ---------", 'b'},
    {23, "", 'b'},
    {24, "      20      3.00       9.425    6.00       65.10        60.00        52.98", 'e'},
    {25, "", 'b'},
    {26, "   -------  --------   -------  -------   ---------   -----------   ---------", 'b'},
    {27, "", 'b'},
    {28, "", 'b'},
    {29, "          LARGHEZZA DEL DENTE                      SPESSORE DEL DENTE", 'b'},
    {30, "                                                (alla  circonf. primit.)", 'b'},
    {31, "  --------------------------------------    ---------------------------------", 'b'},
    {32, "", 'b'},
    {33, "  Ingranggi lavoranti raramente   18.000    per denti fresati           4.712", 'e'},
    {34, "", 'e'},
    {35, "  Ingranggi normali di rinvio     30.000    per denti fusi              4.477", 'e'},
    {36, "", 'e'},
    {37, "  Ingranaggi per grande forza     45.000    denti riportati in ferro    3.770", 'e'},
    {38, "", 'b'},
    {39, "  --------------------------------------    ---------------------------------", 'b'},
    {40, "", 'b'},
    {41, "", 'b'},
    {42, "                     VELOCITA' PERIFERICA MASSIMA AMMISSIBILE", 'b'},
    {43, "", 'b'},
    {44, "     Accoppiamento               In metri al secondo       In giri al minuto", 'b'},
    {45, "  --------------------------     -------------------       -----------------", 'b'},
    {46, "", 'b'},
    {47, "  le due ruote in ghisa                   5                        1592", 'e'},
    {48, "", 'e'},
    {49, "  bronzo su ghisa o acciaio               9                        2865", 'e'},
    {50, "", 'e'},
    {51, "  fibra su bronzo o acciaio              13                        4138", 'e'},
    {52, "", 'b'},
    {53, "  --------------------------     -------------------       -----------------", 'b'},
};

// The colour row of `text` written in one colour: the colour under each character, '.' under
// each blank, trailing dots trimmed.
inline std::string colours_of(std::string_view text, char colour) {
  std::string out;
  for (char32_t ch : utf8::decode(text)) out += ch == U' ' ? '.' : colour;
  return out;
}

// Checks each row's text and colours, `shift` rows below where the table puts it.
template <typename Rows>
void expect_rows(const Display& display, const Rows& rows, int shift = 0) {
  for (const TableRow& expected : rows) {
    const int row = expected.row + shift;
    EXPECT_EQ(screen_row(display, row), expected.text) << "row " << row;
    EXPECT_EQ(colour_row(display, row), colours_of(expected.text, expected.colour))
        << "row " << row;
  }
}

}  // namespace ruota::testing
