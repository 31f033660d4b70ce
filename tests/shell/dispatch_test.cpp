#include "shell/dispatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/bench.h"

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
  run_program(bench->s);

  const std::vector<std::uintptr_t>& frames = bench->machine.frames;
  ASSERT_EQ(frames.size(), 1001u);  // a poll per r, and the last one that found none
  EXPECT_EQ(frames.back(), frames.front());
  EXPECT_EQ(bench->ruota, RUOTA{});
  EXPECT_EQ(bench->machine.beeps(), 0);
  EXPECT_EQ(bench->con.activity(), Activity::waiting_for_key);
}

}  // namespace
}  // namespace ruota
