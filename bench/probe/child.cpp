/*
 * Runs a program as a forked child and turns the kernel's counts for it into milliseconds and KiB.
 * The pid from start_child can be read by cpu_ms_so_far while the child runs; wait_child or
 * stop_child then reaps it, once, after which the pid no longer names it. Both go through end_of,
 * so exit status, end time and usage are taken together around one wait4 call.
 */
#include "child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace ruota::probe {

pid_t start_child(const std::vector<char*>& argv) {
  std::vector<char*> args = argv;
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null_fd = open("/dev/null", O_WRONLY);
    if (null_fd >= 0) dup2(null_fd, STDOUT_FILENO);
    execvp(args[0], args.data());
    // _exit skips the exit handlers and stdio buffers copied from the parent, which exit would run
    // and flush a second time.
    _exit(127);
  }
  return pid;
}

namespace {

ChildEnd end_of(pid_t pid, int options, bool* ended) {
  ChildEnd end;
  rusage usage{};
  const pid_t got = wait4(pid, &end.status, options, &usage);
  end.ended = Clock::now();
  *ended = got == pid;
  end.max_rss_kib = usage.ru_maxrss;
  end.cpu_ms = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  return end;
}

}  // namespace

ChildEnd wait_child(pid_t pid) {
  bool ended = false;
  return end_of(pid, 0, &ended);
}

ChildEnd stop_child(pid_t pid, std::chrono::milliseconds grace) {
  kill(pid, SIGTERM);
  const auto deadline = Clock::now() + grace;
  bool ended = false;
  while (Clock::now() < deadline) {
    // With WNOHANG wait4 gives 0 while the child still runs, so `ended` stays false and this
    // result is dropped.
    ChildEnd end = end_of(pid, WNOHANG, &ended);
    if (ended) return end;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::fprintf(stderr, "probe: %d did not end on SIGTERM; killed\n", int(pid));
  kill(pid, SIGKILL);
  return wait_child(pid);
}

namespace {

// Milliseconds on the CPU of every thread of `pid`, from the scheduler's own accounts in
// /proc/<pid>/task/*/sched; none where the kernel does not show them.
std::optional<double> scheduler_ms(pid_t pid) {
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  double total_ms = 0;
  bool found = false;
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream sched(task.path() / "sched");
    for (std::string line; std::getline(sched, line);) {
      if (!line.starts_with("se.sum_exec_runtime")) continue;
      total_ms += std::stod(line.substr(line.find(':') + 1));
      found = true;
    }
  }
  if (!found) return std::nullopt;
  return total_ms;
}

}  // namespace

double cpu_ms_so_far(pid_t pid) {
  if (const auto ms = scheduler_ms(pid)) return *ms;
  // Whole clock ticks only.
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The command name in parentheses may itself hold spaces or brackets, so counting starts after
  // the last ')': the first word read there is field 3.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  // At 100 ticks a second, 7 ticks come out as 70 ms.
  return double(utime + stime) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // The values 4, 1, 3, 2 sort to 1, 2, 3, 4 and give (2 + 3) / 2 = 2.5.
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace ruota::probe
