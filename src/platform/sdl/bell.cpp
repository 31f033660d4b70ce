#include "platform/sdl/bell.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/sdl/quiet_libraries.h"

namespace ruota {

namespace {

constexpr int kRate_hz = 48000;
constexpr double kTone_hz = 800;
constexpr double kTone_s = 0.2;
constexpr double kGap_s = 0.05;    // silence between rings, so two rings are two tones
constexpr double kFade_s = 0.005;  // soft edges: no click at either end
constexpr double kAmplitude = 0.3 * 32767;
constexpr double kBacklogCap_s = 3;
constexpr auto kCloseAfter = std::chrono::seconds(1);  // of silence

std::vector<std::int16_t> make_ring(int rate_hz) {
  const auto tone = static_cast<std::size_t>(kTone_s * rate_hz);
  const auto gap = static_cast<std::size_t>(kGap_s * rate_hz);
  const double fade = kFade_s * rate_hz;
  std::vector<std::int16_t> samples(tone + gap, 0);
  for (std::size_t i = 0; i < tone; ++i) {
    const double edge = std::min({1.0, double(i) / fade, double(tone - 1 - i) / fade});
    const double phase = 2 * std::numbers::pi * kTone_hz * double(i) / rate_hz;
    samples[i] = static_cast<std::int16_t>(std::lround(kAmplitude * edge * std::sin(phase)));
  }
  return samples;
}

}  // namespace

Bell::Bell() = default;

// SDL audio starts at the first ring: probing the sound servers costs the start-up tens of
// milliseconds, and most runs never ring.
bool Bell::start() {
  if (!tried_) {
    tried_ = true;
    silence_alsa_messages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
      std::fprintf(stderr, "ruota: no sound: %s\n", SDL_GetError());
    else
      started_ = available_ = true;
  }
  return available_;
}

Bell::~Bell() {
  close_device();
  if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// One line on stderr, then silence for the rest of the run.
void Bell::give_up(const char* what) {
  std::fprintf(stderr, "ruota: no sound: %s: %s\n", what, SDL_GetError());
  available_ = false;
}

bool Bell::open_device() {
  SDL_AudioSpec want{};
  want.freq = kRate_hz;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  // With no changes allowed SDL converts to the device's own format: `have` is what we asked.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    give_up("no audio device");
    return false;
  }
  if (have.freq != rate_hz_) ring_samples_ = make_ring(have.freq);
  rate_hz_ = have.freq;
  return true;
}

void Bell::close_device() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  playing_ = false;
}

double Bell::backlog_s() const {
  if (device_ == 0) return 0;
  return double(SDL_GetQueuedAudioSize(device_)) / (rate_hz_ * sizeof(std::int16_t));
}

void Bell::ring() {
  if (!start() || (device_ == 0 && !open_device())) return;
  if (backlog_s() + kTone_s + kGap_s > kBacklogCap_s) return;
  const auto bytes = static_cast<Uint32>(ring_samples_.size() * sizeof(std::int16_t));
  if (SDL_QueueAudio(device_, ring_samples_.data(), bytes) != 0) return;
  if (!playing_) SDL_PauseAudioDevice(device_, 0);
  playing_ = true;
}

std::optional<Bell::Clock::time_point> Bell::settle(Clock::time_point now) {
  if (device_ == 0) return std::nullopt;
  if (playing_) {
    if (SDL_GetQueuedAudioSize(device_) != 0) {
      // Look again when the queue should have run dry, a little after.
      const std::chrono::duration<double> left(backlog_s() + 0.02);
      return now + std::chrono::duration_cast<Clock::duration>(left);
    }
    SDL_PauseAudioDevice(device_, 1);
    playing_ = false;
    quiet_since_ = now;
  }
  // Paused, SDL still feeds the device silence from a thread of its own: close it soon.
  if (now - quiet_since_ < kCloseAfter) return quiet_since_ + kCloseAfter;
  close_device();
  return std::nullopt;
}

}  // namespace ruota
