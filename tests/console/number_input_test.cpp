// CHIEDI_NUMERO on the screen: prompt, echo, editing keys, refusals and where they are written.
#include <gtest/gtest.h>

#include <string>

#include "script/key_script.h"
#include "support/console_fixture.h"

namespace ruota {
namespace {

class ConsoleNumberInput : public testing::ConsoleTest {
 protected:
  float ask_at(int row, int column, std::string_view keys, std::string_view prompt = "Modulo ") {
    graphics_with_viewport();
    con.COLORE(14);
    machine.queue(parse_key_script(keys));
    con.POSIZIONA(row, column);
    return con.CHIEDI_NUMERO(prompt);
  }
};

TEST_F(ConsoleNumberInput, EchoesAfterThePromptAndEndsOnTheNextRow) {
  EXPECT_EQ(ask_at(9, 28, "1.5{Enter}"), 1.5f);
  EXPECT_EQ(row(9), std::string(27, ' ') + "Modulo ? 1.5");
  EXPECT_EQ(colours(9), std::string(27, '.') + "eeeeee.e.eee");
  EXPECT_EQ(con.cursor(), (CellPosition{10, 1}));
}

TEST_F(ConsoleNumberInput, PromptAndQuestionMarkWrapAsOneText) {
  struct Case {
    const char* what;
    int column;
    const char* first_row;
    const char* second_row;
  };
  const Case cases[] = {
      {"the prompt ends in column 80", 74, "Modulo", "? 1"},
      {"the prompt wraps", 76, "Modul", "o ? 1"},
      {"the question mark ends in column 80", 72, "Modulo ?", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ask_at(9, c.column, "1{Enter}"), 1.0f);
    EXPECT_EQ(row(9), std::string(c.column - 1, ' ') + c.first_row);
    EXPECT_EQ(row(10), c.second_row);
    EXPECT_EQ(con.cursor(), (CellPosition{11, 1}));
  }
}

TEST_F(ConsoleNumberInput, BackspaceAndEscapeEditTheLine) {
  EXPECT_EQ(ask_at(9, 28, "12{Bksp}3{Enter}"), 13.0f);
  EXPECT_EQ(row(9), std::string(27, ' ') + "Modulo ? 13");
  EXPECT_EQ(ask_at(11, 28, "999{Esc}7{Enter}"), 7.0f);
  EXPECT_EQ(row(11), std::string(27, ' ') + "Modulo ? 7");
  EXPECT_EQ(ask_at(13, 1, "{Bksp}{Bksp}4{Enter}"), 4.0f);  // nothing to erase: the prompt stays
  EXPECT_EQ(row(13), "Modulo ? 4");
}

TEST_F(ConsoleNumberInput, ExtendedAndControlKeysDoNothingWhileTyping) {
  EXPECT_EQ(ask_at(9, 1, "2{Left}{F1}{Tab}{Ctrl+A}5{Enter}"), 25.0f);
  EXPECT_EQ(row(9), "Modulo ? 25");
  EXPECT_EQ(machine.beeps(), 0);
}

TEST_F(ConsoleNumberInput, NotANumberIsRefusedTwoRowsBelowAndAskedAgain) {
  EXPECT_EQ(ask_at(9, 28, "1,5{Enter}2{Enter}"), 2.0f);
  EXPECT_EQ(row(9), std::string(27, ' ') + "Modulo ? 1,5");
  EXPECT_EQ(row(10), "");  // left untouched
  EXPECT_EQ(row(11), "Redo from start");
  EXPECT_EQ(row(12), "Modulo ? 2");
  EXPECT_EQ(con.cursor(), (CellPosition{13, 1}));
}

TEST_F(ConsoleNumberInput, OverflowIsSaidBeforeRedoFromStart) {
  EXPECT_EQ(ask_at(9, 28, "1e39{Enter}3{Enter}"), 3.0f);
  EXPECT_EQ(row(11), "Overflow");
  EXPECT_EQ(row(12), "Redo from start");
  EXPECT_EQ(row(13), "Modulo ? 3");
}

TEST_F(ConsoleNumberInput, EmptyLineIsZero) {
  EXPECT_EQ(ask_at(9, 28, "{Enter}"), 0.0f);
  EXPECT_EQ(ask_at(11, 28, "   {Enter}"), 0.0f);
}

TEST_F(ConsoleNumberInput, LineHoldsAtMost255Characters) {
  const std::string digits = std::string(254, '0') + "7" + "12345";
  graphics_with_viewport();
  machine.queue(parse_key_script(digits + "{Enter}"));
  con.POSIZIONA(9, 1);
  const float v = con.CHIEDI_NUMERO("");
  EXPECT_EQ(machine.beeps(), 5);
  EXPECT_EQ(v, 7.0f);
  // "? " and 255 digits fill rows 9 to 12; the answer ends on row 13.
  EXPECT_EQ(row(9), "? " + std::string(78, '0'));
  EXPECT_EQ(row(12), std::string(257 - 240 - 1, '0') + "7");
  EXPECT_EQ(con.cursor(), (CellPosition{13, 1}));
}

TEST_F(ConsoleNumberInput, BackspaceFollowsTheLineAcrossWrapsAndScrolls) {
  // From column 61, "Diametro ? " and nine digits fill the row; the tenth goes on the next.
  struct Case {
    const char* what;
    int row;  // where the prompt is written
    const char* keys;
    float value;
    const char* answer;
    int answer_row;  // where the answer stands at the end, the row below it blank
    int cursor_row;  // where the cursor is left, in column 1
  };
  const Case cases[] = {
      {"the erased digits all after the wrap", 20, "1234567890123{Bksp}{Bksp}{Bksp}{Bksp}{Enter}",
       123456789.0f, "123456789", 20, 22},
      {"back across the wrap to the row above", 20, "1234567890{Bksp}{Bksp}5{Enter}", 123456785.0f,
       "123456785", 20, 21},
      {"the wrap scrolled the prompt up from the viewport's last row", 55,
       "123456789012{Bksp}{Bksp}{Bksp}{Bksp}5{Enter}", 123456785.0f, "123456785", 54, 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float v = ask_at(c.row, 61, c.keys, "Diametro ");
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(row(c.answer_row), std::string(60, ' ') + "Diametro ? " + c.answer);
    EXPECT_EQ(row(c.answer_row + 1), "");
    EXPECT_EQ(con.cursor(), (CellPosition{c.cursor_row, 1}));
  }
}

TEST_F(ConsoleNumberInput, ErasingStopsAtTheViewportWhenTheLineScrolledOutOfIt) {
  graphics_with_viewport(54, 55);
  // "? " and 250 ones take four rows: the first two scroll out of the two-row viewport.
  machine.queue(parse_key_script(std::string(250, '1') + "{Esc}7{Enter}"));
  con.POSIZIONA(55, 1);
  EXPECT_EQ(con.CHIEDI_NUMERO(""), 7.0f);
  EXPECT_EQ(row(53), "");  // above the viewport: never written
  EXPECT_EQ(row(54), "7");
  EXPECT_EQ(row(55), "");
}

TEST_F(ConsoleNumberInput, TypingCursorFollowsTheEchoAndIsNeverDrawn) {
  graphics_with_viewport();
  machine.queue(parse_key_script("12"));
  con.POSIZIONA(9, 28);
  EXPECT_THROW(con.CHIEDI_NUMERO("Passo "), MachineStopped);
  EXPECT_EQ(machine.typing_cursor(), (CellPosition{9, 28 + 8 + 2}));
  EXPECT_EQ(row(9), std::string(27, ' ') + "Passo ? 12");  // no cursor cell in the picture
}

TEST_F(ConsoleNumberInput, CtrlCWhileTypingStopsTheProgram) {
  graphics_with_viewport();
  machine.queue(parse_key_script("12{Ctrl+C}x"));
  con.POSIZIONA(9, 28);
  try {
    con.CHIEDI_NUMERO("Passo ");
    FAIL() << "Ctrl+C did not stop the program";
  } catch (const MachineStopped& stop) {
    EXPECT_EQ(stop.why, MachineStopped::Why::program_ended);
  }
  EXPECT_EQ(row(10), "*Break*");
  EXPECT_EQ(row(11), "Hit any key to return to system");
  EXPECT_EQ(machine.typing_cursor(), std::nullopt);  // the last picture is not typing
  EXPECT_FALSE(machine.keys_left());                 // the key after the message was taken
}

}  // namespace
}  // namespace ruota
