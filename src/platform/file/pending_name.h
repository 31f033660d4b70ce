#pragma once
// A file under a temporary name must not outlive an interrupted program. While a name is
// pending, SIGINT, SIGTERM and SIGHUP first remove it, then end the program as they would have;
// a signal that the program ignores or handles itself is left alone, since it ends nothing.
// SIGKILL cannot be caught: the manual says what it may leave.
//
// Under node the same is done by node's own signal events (node_signals.js). Node runs them
// between turns of its loop only, never during the program's run, so there a signal that comes
// while a name is pending waits until the program has ended, and then ends node as it would have.
#include <csignal>
#include <string>

namespace ruota {

// Holds SIGINT, SIGTERM and SIGHUP back while it lives; one that came meanwhile comes when it
// ends. Made around the making of a file and the setting of its name as pending, so that no
// signal finds the file made but not yet pending.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t before_;
};

// One at a time: the process has one pending name.
class PendingName {
 public:
  PendingName();   // catches the signals that would end the program
  ~PendingName();  // no name pending, the signals as they were
  PendingName(const PendingName&) = delete;
  PendingName& operator=(const PendingName&) = delete;

  void set(const std::string& name);  // that file exists now
  void clear();                       // it has gone, or has its real name

 private:
  std::string name_;
  struct sigaction before_[3];
  bool caught_[3] = {};
};

}  // namespace ruota
