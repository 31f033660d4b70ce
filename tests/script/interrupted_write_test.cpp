// ruota-script (RUOTA_SCRIPT) stopped by a signal at random moments while it writes a large
// outline: the folder holds nothing but the targets, each the old file or the new one, whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include "support/script_child.h"

extern char** environ;

namespace ruota {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Module 1 and 6 000 teeth: about 3 MB of SVG and 4 MB of DXF.
const char* const kLargeWheel = "411{Enter}6000{Enter}";
constexpr int kRunsPerSignal = 10;

class InterruptedWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* program = std::getenv("RUOTA_SCRIPT");
    if (program == nullptr || *program == '\0') GTEST_SKIP() << "RUOTA_SCRIPT is not set";
    program_ = program;
    std::string pattern = (fs::temp_directory_path() / "ruota-interrupted-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    const Clock::time_point began = Clock::now();
    ASSERT_EQ(wait_for(start()), 0);
    run_time_ = Clock::now() - began;
    for (const char* name : kTargets) whole_[name] = testing::file_contents(dir_ / name);
    ASSERT_GT(whole_["w.svg"].size() + whole_["w.dxf"].size(), 5'000'000u);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // The run, writing both files into the folder, with the signals as they are by default.
  pid_t start() {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t by_default;
    sigemptyset(&by_default);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&by_default, signal);
    posix_spawnattr_setsigdefault(&attributes, &by_default);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<std::string> strings{
        program_,   "--svg", (dir_ / "w.svg").string(), "--dxf", (dir_ / "w.dxf").string(),
        kLargeWheel};
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, program_.c_str(), &actions, &attributes, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return pid;
  }

  // The exit status, or 128 + the signal that ended it.
  static int wait_for(pid_t pid) {
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }

  // Kills runs at moments spread over a whole run's time; `whole_leftover_allowed` for a
  // signal that cannot be caught, which may leave the new file, whole, under its temporary name
  // in the instant between naming it and renaming it.
  void interrupt(int signal, bool whole_leftover_allowed) {
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long> moment_us(
        0, std::chrono::duration_cast<std::chrono::microseconds>(run_time_).count() * 6 / 5);
    int stopped = 0, leftovers = 0;
    for (int i = 0; i < kRunsPerSignal; ++i) {
      for (const char* name : kTargets) std::ofstream(dir_ / name) << "old";
      const long after_us = moment_us(random);
      SCOPED_TRACE("signal " + std::to_string(signal) + " after " + std::to_string(after_us) +
                   " us");
      const pid_t pid = start();
      std::this_thread::sleep_for(std::chrono::microseconds(after_us));
      kill(pid, signal);
      const int status = wait_for(pid);
      EXPECT_TRUE(status == 0 || status == 128 + signal) << status;
      if (status != 0) ++stopped;
      for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        const std::string bytes = testing::file_contents(entry.path());
        if (whole_.count(name)) {
          EXPECT_TRUE(bytes == "old" || bytes == whole_[name])
              << name << ": " << bytes.size() << " bytes";
        } else if (whole_leftover_allowed && name.starts_with(".ruota-") &&
                   (bytes == whole_["w.svg"] || bytes == whole_["w.dxf"])) {
          ++leftovers;
          fs::remove(entry.path());
        } else {
          ADD_FAILURE() << "left behind: " << name << ", " << bytes.size() << " bytes";
          fs::remove(entry.path());
        }
      }
    }
    std::cout << "signal " << signal << ": " << stopped << " of " << kRunsPerSignal
              << " runs stopped, " << leftovers << " whole files left under a temporary name\n";
  }

  static constexpr const char* kTargets[] = {"w.svg", "w.dxf"};
  std::string program_;
  fs::path dir_;
  Clock::duration run_time_{};
  std::map<std::string, std::string> whole_;
};

TEST_F(InterruptedWrite, CaughtSignalsLeaveNoTemporaryFile) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) interrupt(signal, false);
}

// Natively only: where a file cannot be written unnamed (and under node) SIGKILL may leave a
// part of it under its temporary name, as the manual says.
TEST_F(InterruptedWrite, KillLeavesAtMostAWholeFileUnderATemporaryName) {
  interrupt(SIGKILL, true);
}

}  // namespace
}  // namespace ruota
