#include "calculation/calculation_screens.h"

#include <string>

#include "gear/methods.h"
#include "help/help_screens.h"
#include "platform/palette.h"
#include "platform/utf8.h"
#include "screen_base/scegli.h"

namespace ruota {

namespace {

// What one calculation screen shows; the frame around it is the same on all five.
struct CalculationTexts {
  Screen screen;
  Quantity computed;
  std::string_view title;       // row 9, underlined on row 10
  std::string_view methods[4];  // rows 12, 14, 16, 18; an empty text leaves its row blank
  std::string_view choice;      // row 22
};

constexpr CalculationTexts kMSG1 = {
    Screen::MSG1,
    Quantity::N,
    "Per il calcolo del numero dei denti occorre sapere :",
    {" 1 _ il diametro primitivo e il passo", " 2 _ il diametro primitivo e il modulo",
     " 3 _ il diametro esterno e il modulo", " 4 _ il diametro esterno e il passo"},
    "Scegli  1 - 4"};
constexpr CalculationTexts kMSG2 = {
    Screen::MSG2,
    Quantity::M,
    "Per il calcolo del modulo occorre sapere :",
    {" 1 _ il passo e il numero di denti", " 2 _ il diametro primitivo e il numero di denti",
     " 3 _ il diametro esterno e il passo", ""},
    "Scegli  1 - 3"};
constexpr CalculationTexts kMSG3 = {
    Screen::MSG3,
    Quantity::P,
    "Per il calcolo del passo occorre sapere :",
    {" 1 _ il modulo e il numero di denti", " 2 _ il diametro primitivo e il numero di denti",
     " 3 _ il diametro esterno e il modulo", ""},
    "Scegli  1 - 3"};
constexpr CalculationTexts kMSG4 = {
    Screen::MSG4,
    Quantity::DE,
    "Per il calcolo del diametro esterno occorre sapere :",
    {" 1 _ il modulo e il numero di denti", " 2 _ il diametro primitivo e il numero di denti",
     " 3 _ il diametro primitivo e il modulo", " 4 _ il passo e il numero di denti"},
    "Scegli  1 - 4"};
constexpr CalculationTexts kMSG5 = {
    Screen::MSG5,
    Quantity::DP,
    "Per il calcolo del diametro primitivo occorre sapere :",
    {" 1 _ il modulo e il numero di denti", " 2 _ il diametro esterno e il modulo",
     " 3 _ il passo e il numero di denti", ""},
    "Scegli  1 - 3"};

void draw_frame(Console& con, const CalculationTexts& t) {
  con.COLORE(colour::yellow);
  write_at(con, 9, 15, t.title);
  write_at(con, 10, 15, std::string(utf8::length(t.title), '-'));
  write_at(con, 12, 18, t.methods[0]);
  write_at(con, 14, 18, t.methods[1]);
  write_at(con, 16, 18, t.methods[2]);
  if (!t.methods[3].empty()) write_at(con, 18, 18, t.methods[3]);
  write_at(con, 22, 18, t.choice);
  write_at(con, 23, 18, "-------------");
}

// The listed methods' numbers and the three command letters.
std::string choose(Session& s, const CalculationTexts& t) {
  if (t.methods[3].empty()) return SCEGLI(s, {"1", "2", "3", "R", "Q", "H"});
  return SCEGLI(s, {"1", "2", "3", "4", "R", "Q", "H"});
}

// Blanks a row from `column` to its end, so that an answer asked there again is all that shows.
void blank_from(Console& con, int row, int column) {
  con.POSIZIONA(row, column);
  con.SCRIVI_RIGA(std::string(kColumns - column + 1, ' '));
}

// Asks for both entered values until each is greater than zero: a refused first value comes
// back on a cleared viewport, a refused second one on its own row, blanked from the question on
// so that no digit of the refused answer is left after the new one.
void ask_entered_values(Session& s, const Method& method) {
  Console& con = s.con;
  float& first = value_of(s.ruota, method.first);
  for (;;) {
    con.PULISCI_TESTO();
    con.POSIZIONA(9, 28);
    first = con.CHIEDI_NUMERO(question(method.first));
    if (first > 0) break;
    con.BIP();
  }
  float& second = value_of(s.ruota, method.second);
  for (;;) {
    con.POSIZIONA(11, 28);
    second = con.CHIEDI_NUMERO(question(method.second));
    if (second > 0) break;
    con.BIP();
    blank_from(con, 11, 28);
  }
}

Screen calculation_screen(Session& s, const CalculationTexts& t) {
  draw_frame(s.con, t);
  const std::string key = choose(s, t);
  if (key == "R") return Screen::DALLINIZIO;
  if (key == "Q") return Screen::USCITA;
  if (key == "H") {
    HELP1(s);
    return t.screen;  // drawn again from its start
  }
  const Method& method = *method_of(t.computed, key[0]);
  ask_entered_values(s, method);
  run_formulas(method, s.ruota);
  return Screen::RISULTATO;  // the two questions stay above the table
}

}  // namespace

Screen MSG1(Session& s) {
  return calculation_screen(s, kMSG1);
}
Screen MSG2(Session& s) {
  return calculation_screen(s, kMSG2);
}
Screen MSG3(Session& s) {
  return calculation_screen(s, kMSG3);
}
Screen MSG4(Session& s) {
  return calculation_screen(s, kMSG4);
}
Screen MSG5(Session& s) {
  return calculation_screen(s, kMSG5);
}

}  // namespace ruota
