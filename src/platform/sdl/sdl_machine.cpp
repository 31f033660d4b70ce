#include "platform/sdl/sdl_machine.h"

namespace ruota {

// Placeholder until the SDL back end lands.
struct SdlMachine::State {};

std::unique_ptr<SdlMachine> SdlMachine::open() {
  throw DisplayUnavailable("the window is not built yet");
}
SdlMachine::SdlMachine(std::unique_ptr<State> state) : state_(std::move(state)) {}
SdlMachine::~SdlMachine() = default;
void SdlMachine::present(const Display&, std::optional<CellPosition>) {}
Key SdlMachine::poll_key() { return {}; }
void SdlMachine::wait_for_key(std::optional<std::chrono::milliseconds>) {
  throw MachineStopped{MachineStopped::Why::window_closed};
}
void SdlMachine::beep() {}

}  // namespace ruota
