#pragma once
// The bell: one short tone per ring through SDL audio, rings queued back to back. The audio
// device is open only while the bell rings: paused as soon as everything queued has played,
// closed after a moment of silence, so an idle program runs no audio thread. Without sound the
// bell is silent and the program goes on.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace ruota {

class Bell {
 public:
  using Clock = std::chrono::steady_clock;

  Bell();  // needs SDL initialised; SDL audio starts and the device opens at the first ring
  ~Bell();
  Bell(const Bell&) = delete;
  Bell& operator=(const Bell&) = delete;

  // Queues one tone after those still to play; never waits for it. A ring beyond the backlog's
  // cap is not heard.
  void ring();
  // Pauses the device once everything queued has played and closes it a little later. Returns
  // when it should be called again, if it must.
  std::optional<Clock::time_point> settle(Clock::time_point now);

  bool playing() const { return playing_; }
  bool device_open() const { return device_ != 0; }
  double backlog_s() const;  // queued and not yet played

 private:
  bool start();
  bool open_device();
  void close_device();
  void give_up(const char* what);

  bool tried_ = false;      // SDL audio asked to start
  bool started_ = false;    // SDL audio
  bool available_ = false;  // started, and no device has failed to open
  SDL_AudioDeviceID device_ = 0;
  int rate_hz_ = 0;
  std::vector<std::int16_t> ring_samples_;  // the tone and the gap after it
  bool playing_ = false;
  Clock::time_point quiet_since_;
};

}  // namespace ruota
