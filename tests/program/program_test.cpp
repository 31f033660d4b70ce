#include "program/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/screen_bench.h"

namespace ruota {
namespace {

using testing::Bench;

// Records how deep in the stack the program is each time it polls the keyboard.
class StackProbeMachine : public MemoryMachine {
 public:
  std::vector<std::uintptr_t> frames;
  Key poll_key() override {
    frames.push_back(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
    return MemoryMachine::poll_key();
  }
};

TEST(Dispatch, AThousandRestartsInARowDoNotGrowTheStack) {
  auto bench = std::make_unique<Bench<StackProbeMachine>>();
  bench->machine.type_text(std::string(1000, 'r'));
  EXPECT_EQ(bench->program.run(), RunEnd::keys_used_up);

  const std::vector<std::uintptr_t>& frames = bench->machine.frames;
  ASSERT_EQ(frames.size(), 1001u);  // a poll per r, and the last one that found none
  EXPECT_EQ(frames.back(), frames.front());
  EXPECT_EQ(bench->ruota, RUOTA{});
  EXPECT_EQ(bench->machine.beeps(), 0);
  EXPECT_FALSE(bench->machine.typing_cursor());  // waiting for a key, not typing a number
}

TEST(Program, TellsWhatItWasDoingFromHowTheRunEnded) {
  struct Case {
    RunEnd end;
    bool typing_cursor_shown;
    Activity activity;
  };
  const Case cases[] = {
      {RunEnd::program_ended, false, Activity::ended},
      {RunEnd::program_ended, true, Activity::ended},
      {RunEnd::keys_used_up, false, Activity::waiting_for_key},
      {RunEnd::keys_used_up, true, Activity::typing_number},
      {RunEnd::window_closed, true, Activity::typing_number},
      {RunEnd::restart_asked, true, Activity::typing_number},
      {RunEnd::restart_asked, false, Activity::waiting_for_key},
  };
  for (const Case& c : cases)
    EXPECT_EQ(activity_at_stop(c.end, c.typing_cursor_shown), c.activity)
        << static_cast<int>(c.end) << " " << c.typing_cursor_shown;
}

TEST(Program, ARunEndsAtTheExitScreenOrWhenTheKeysRunOut) {
  for (const auto& [script, end] :
       {std::pair{"q", RunEnd::program_ended}, std::pair{"q{Wait 9}x", RunEnd::program_ended},
        std::pair{"1", RunEnd::keys_used_up}, std::pair{"{Ctrl+Break}x", RunEnd::program_ended}}) {
    auto bench = Bench<>::with_keys(script);
    EXPECT_EQ(bench->program.run(), end) << script;
  }
}

}  // namespace
}  // namespace ruota
