#pragma once
// Starting a program as a child and collecting what the kernel counted for it.
#include <sys/types.h>

#include <chrono>
#include <vector>

namespace ruota::probe {

using Clock = std::chrono::steady_clock;

// Forks and execs argv (argv[0] looked up in PATH); its standard output goes to /dev/null.
// Exits the child with 127 when the exec fails.
pid_t start_child(const std::vector<char*>& argv);

struct ChildEnd {
  int status = 0;        // as waitpid gives it
  long max_rss_kib = 0;  // peak resident set
  double cpu_ms = 0;     // user + system
  Clock::time_point ended;
};

// Waits for the child to end and takes its resource usage.
ChildEnd wait_child(pid_t pid);

// Asks the child to end (SIGTERM), kills it after `grace` if it has not, and waits for it.
ChildEnd stop_child(pid_t pid, std::chrono::milliseconds grace);

// CPU time the running process `pid` has used so far, in milliseconds.
double cpu_ms_so_far(pid_t pid);

double median(std::vector<double> values);

}  // namespace ruota::probe
