#include "platform/file/pending_name.h"

#include <unistd.h>

#include <atomic>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// node_signals.js keeps the name and listens for the signals.
EM_JS(void, ruota_node_catch_signals, (), { Module.ruotaCatchSignals(); });
EM_JS(void, ruota_node_pending_name, (const char* name),
      { Module.ruotaPendingName = name ? UTF8ToString(name) : null; });
#endif

namespace ruota {

namespace {

constexpr int kEnding[] = {SIGINT, SIGTERM, SIGHUP};

// Read by the signal handler, so lock-free.
std::atomic<const char*> pending{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

// Async-signal-safe: the handler was reset to the default action on entry (SA_RESETHAND) and the
// signal is not held in it (SA_NODEFER), so the raise ends the program at once.
extern "C" void remove_pending_and_end(int signal) {
  if (const char* name = pending.load()) ::unlink(name);
  ::raise(signal);
}

sigset_t ending_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kEnding) sigaddset(&set, signal);
  return set;
}

}  // namespace

SignalsHeld::SignalsHeld() {
  const sigset_t ending = ending_signals();
  sigprocmask(SIG_BLOCK, &ending, &before_);
}

SignalsHeld::~SignalsHeld() {
  sigprocmask(SIG_SETMASK, &before_, nullptr);
}

PendingName::PendingName() {
#ifdef __EMSCRIPTEN__
  ruota_node_catch_signals();
#else
  struct sigaction catching {};
  catching.sa_handler = remove_pending_and_end;
  catching.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&catching.sa_mask);
  for (int i = 0; i < 3; ++i) {
    if (sigaction(kEnding[i], nullptr, &before_[i]) != 0) continue;
    const bool by_default = !(before_[i].sa_flags & SA_SIGINFO) && before_[i].sa_handler == SIG_DFL;
    caught_[i] = by_default && sigaction(kEnding[i], &catching, nullptr) == 0;
  }
#endif
}

PendingName::~PendingName() {
  clear();
  for (int i = 0; i < 3; ++i)
    if (caught_[i]) sigaction(kEnding[i], &before_[i], nullptr);
}

void PendingName::set(const std::string& name) {
  pending.store(nullptr);
  name_ = name;
  pending.store(name_.c_str());
#ifdef __EMSCRIPTEN__
  ruota_node_pending_name(name_.c_str());
#endif
}

void PendingName::clear() {
  pending.store(nullptr);
#ifdef __EMSCRIPTEN__
  ruota_node_pending_name(nullptr);
#endif
}

}  // namespace ruota
