// LEGGI_TASTO, the key wait, ATTENDI and the break key.
#include <gtest/gtest.h>

#include <limits>

#include "script/key_script.h"
#include "support/console_fixture.h"

namespace ruota {
namespace {

class ConsoleKeyboard : public testing::ConsoleTest {};

TEST_F(ConsoleKeyboard, LeggiTastoReturnsOneOrTwoCharactersAndNeverWaits) {
  machine.queue(parse_key_script("a{F1}è{Enter}{Alt+Q}{Ctrl+Z}"));
  struct Case {
    const char* name;
    Key expected;
  };
  const Case cases[] = {
      {"a", "a"},        {"F1", Key{'\0', '\x3B'}},    {"è", "è"},
      {"Enter", "\r"},   {"Alt+Q", Key{'\0', '\x10'}}, {"Ctrl+Z", "\x1A"},
      {"none left", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(con.LEGGI_TASTO(), c.expected) << c.name;
}

TEST_F(ConsoleKeyboard, LeggiTastoSeesNoKeyDuringAPause) {
  machine.queue(parse_key_script("{Wait 2}x"));
  EXPECT_EQ(con.LEGGI_TASTO(), "");
  EXPECT_EQ(con.next_key(), "x");
  EXPECT_EQ(machine.clock_s(), 2);
}

// The longest pauses a script can hold, one after the other, and a timed wait on top: the clock
// stops at its largest value instead of overflowing.
TEST_F(ConsoleKeyboard, HugePausesSaturateTheClock) {
  machine.queue(parse_key_script("{Wait 9223372036854775}{Wait 9223372036854775}x"));
  EXPECT_EQ(con.next_key(), "x");
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max() / 1000;
  EXPECT_EQ(machine.clock_s(), kMost);
  machine.queue(parse_key_script("{Wait 9223372036854775}k"));
  con.ATTENDI(6);
  EXPECT_EQ(machine.clock_s(), kMost);
  EXPECT_EQ(con.LEGGI_TASTO(), "");
}

TEST_F(ConsoleKeyboard, WaitingForAKeyWhenNoneIsLeftStopsTheRun) {
  try {
    con.next_key();
    FAIL() << "no stop";
  } catch (const MachineStopped& stop) {
    EXPECT_EQ(stop.why, MachineStopped::Why::keys_used_up);
  }
  EXPECT_EQ(machine.typing_cursor(), std::nullopt);  // waiting for a key, not typing
}

TEST_F(ConsoleKeyboard, AttendiEndsEarlyOnAKeyAndLeavesItUnread) {
  machine.queue(parse_key_script("{Wait 1}k"));
  con.ATTENDI(6);
  EXPECT_EQ(machine.clock_s(), 1);
  EXPECT_EQ(con.LEGGI_TASTO(), "k");
}

TEST_F(ConsoleKeyboard, AttendiWaitsItsTimeWithoutAKey) {
  con.ATTENDI(6);
  EXPECT_EQ(machine.clock_s(), 6);
  machine.queue(parse_key_script("{Wait 10}k"));
  con.ATTENDI(6);  // the pause outlasts the wait; the key comes later
  EXPECT_EQ(machine.clock_s(), 12);
  EXPECT_EQ(con.next_key(), "k");
  EXPECT_EQ(machine.clock_s(), 16);
}

TEST_F(ConsoleKeyboard, CtrlBreakAtAKeyWaitStopsTheProgramAfterAKey) {
  graphics_with_viewport();
  con.COLORE(14);
  con.POSIZIONA(20, 5);
  con.SCRIVI_RIGA("menu");
  machine.queue(parse_key_script("{Ctrl+Break}{F2}left"));
  try {
    con.next_key();
    FAIL() << "no stop";
  } catch (const MachineStopped& stop) {
    EXPECT_EQ(stop.why, MachineStopped::Why::program_ended);
  }
  EXPECT_EQ(row(21), "*Break*");
  EXPECT_EQ(row(22), "Hit any key to return to system");
  EXPECT_EQ(con.LEGGI_TASTO(), "l");  // only the one key after the message was taken
}

TEST_F(ConsoleKeyboard, BipBeepsOncePerCall) {
  con.BIP();
  con.BIP();
  EXPECT_EQ(machine.beeps(), 2);
}

}  // namespace
}  // namespace ruota
