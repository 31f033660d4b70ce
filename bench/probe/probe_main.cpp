// Process-level figures for tools/bench.sh, printed as "name value" lines.
//   ruota_probe exec RUNS -- PROGRAM ARGS...
//     each run from fork to exit: wall time, CPU time, peak resident set
//   ruota_probe window RUNS IDLE_SECONDS -- PROGRAM ARGS...     (needs $DISPLAY)
//     each run from fork to the first frame on screen, then SIGTERM; peak resident set; in the
//     last run also the CPU time used while the program sits IDLE_SECONDS after that frame
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "child.h"
#include "frame_watch.h"

namespace ruota::probe {
namespace {

double ms_between(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

void print(const char* name, double value) {
  std::printf("%s %.3f\n", name, value);
}

int run_exec(int runs, const std::vector<char*>& argv) {
  wait_child(start_child(argv));  // warms the page cache; not counted
  std::vector<double> wall, cpu;
  long max_rss = 0;
  for (int i = 0; i < runs; ++i) {
    const Clock::time_point start = Clock::now();
    const ChildEnd end = wait_child(start_child(argv));
    if (!WIFEXITED(end.status) || WEXITSTATUS(end.status) != 0) {
      std::fprintf(stderr, "probe: %s failed (status %d)\n", argv[0], end.status);
      return 1;
    }
    wall.push_back(ms_between(start, end.ended));
    cpu.push_back(end.cpu_ms);
    max_rss = std::max(max_rss, end.max_rss_kib);
  }
  print("runs", runs);
  print("wall_ms_median", median(wall));
  print("wall_ms_min", *std::min_element(wall.begin(), wall.end()));
  print("cpu_ms_median", median(cpu));
  print("max_rss_kib", double(max_rss));
  return 0;
}

int run_window(int runs, int idle_s, const std::vector<char*>& argv) {
  FrameWatcher watcher;
  std::vector<double> first_frame, mapped;
  long max_rss = 0;
  int width = 0, height = 0;
  double idle_cpu_ms = -1;
  for (int i = 0; i <= runs; ++i) {  // run 0 warms the page cache and is not counted
    const Clock::time_point start = Clock::now();
    const pid_t pid = start_child(argv);
    const auto frame = watcher.wait(pid, start + std::chrono::seconds(20));
    if (!frame) {
      const ChildEnd end = stop_child(pid, std::chrono::seconds(2));
      std::fprintf(stderr, "probe: %s showed no frame (status %d)\n", argv[0], end.status);
      return 1;
    }
    const bool last = i == runs;
    if (last && idle_s > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));  // let the first frame settle
      const double before = cpu_ms_so_far(pid);
      std::this_thread::sleep_for(std::chrono::seconds(idle_s));
      idle_cpu_ms = cpu_ms_so_far(pid) - before;
    }
    const ChildEnd end = stop_child(pid, std::chrono::seconds(3));
    if (i == 0) continue;
    first_frame.push_back(ms_between(start, frame->shown));
    mapped.push_back(ms_between(start, frame->mapped));
    max_rss = std::max(max_rss, end.max_rss_kib);
    width = frame->width;
    height = frame->height;
  }
  print("runs", runs);
  print("first_frame_ms_median", median(first_frame));
  print("first_frame_ms_min", *std::min_element(first_frame.begin(), first_frame.end()));
  print("mapped_ms_median", median(mapped));
  print("max_rss_kib", double(max_rss));
  print("window_width", width);
  print("window_height", height);
  if (idle_cpu_ms >= 0) {
    print("idle_s", idle_s);
    print("idle_cpu_ms", idle_cpu_ms);
    print("idle_cpu_percent", idle_cpu_ms / (idle_s * 10.0));
  }
  return 0;
}

int usage() {
  std::fprintf(stderr,
               "usage: ruota_probe exec RUNS -- PROGRAM ARGS...\n"
               "       ruota_probe window RUNS IDLE_SECONDS -- PROGRAM ARGS...\n");
  return 2;
}

}  // namespace
}  // namespace ruota::probe

int main(int argc, char** argv) {
  using namespace ruota::probe;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::size_t dashes = 0;
  while (dashes < args.size() && args[dashes] != "--") ++dashes;
  if (args.size() < 2 || dashes + 1 >= args.size()) return usage();
  const std::vector<char*> program(argv + 1 + dashes + 1, argv + argc);
  try {
    if (args[0] == "exec" && dashes == 2) return run_exec(std::stoi(args[1]), program);
    if (args[0] == "window" && dashes == 3)
      return run_window(std::stoi(args[1]), std::stoi(args[2]), program);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "probe: %s\n", e.what());
    return 1;
  }
  return usage();
}
