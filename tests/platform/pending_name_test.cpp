#include "platform/file/pending_name.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace ruota {
namespace {

namespace fs = std::filesystem;

class PendingNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ruota-pending-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    name_ = (dir_ / ".ruota-test").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  void make_file() const { close(open(name_.c_str(), O_WRONLY | O_CREAT, 0600)); }

  // Runs `child` in a child process; how it ended: its exit status, or 128 + its signal.
  template <class Child>
  static int in_child(Child child) {
    const pid_t pid = fork();
    if (pid == 0) {
      child();
      _exit(0);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }

  fs::path dir_;
  std::string name_;
};

void note_signal(int) {}

// A signal that ends the program removes the pending name first, then ends it as it would have;
// one the program ignores or handles itself ends nothing and leaves the name alone.
TEST_F(PendingNameTest, SignalThatEndsTheProgramRemovesTheNameFirst) {
  enum class Before { by_default, ignored, handled };
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    for (const Before before : {Before::by_default, Before::ignored, Before::handled}) {
      SCOPED_TRACE(std::to_string(signal) + " " + std::to_string(static_cast<int>(before)));
      const int ended = in_child([&] {
        if (before == Before::ignored) std::signal(signal, SIG_IGN);
        if (before == Before::handled) std::signal(signal, note_signal);
        PendingName pending;
        make_file();
        pending.set(name_);
        std::raise(signal);
      });
      if (before == Before::by_default) {
        EXPECT_EQ(ended, 128 + signal);
        EXPECT_FALSE(fs::exists(name_));
      } else {
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(fs::exists(name_));
      }
      fs::remove(name_);
    }
  }
}

// A signal that comes while the signals are held, between the making of the file and the setting
// of its name, comes when they are let go, and finds the name pending.
TEST_F(PendingNameTest, HeldSignalFindsTheNamePending) {
  const int ended = in_child([&] {
    PendingName pending;
    SignalsHeld held;
    make_file();
    std::raise(SIGTERM);
    pending.set(name_);
  });
  EXPECT_EQ(ended, 128 + SIGTERM);
  EXPECT_FALSE(fs::exists(name_));
}

// Once the name has its real name, or the writer is done, a signal removes nothing, and it is
// again what it was before.
TEST_F(PendingNameTest, ClearedNameIsLeftAndTheSignalsAreGivenBack) {
  const int cleared = in_child([&] {
    PendingName pending;
    make_file();
    pending.set(name_);
    pending.clear();
    std::raise(SIGTERM);
  });
  EXPECT_EQ(cleared, 128 + SIGTERM);
  EXPECT_TRUE(fs::exists(name_));

  const int after = in_child([&] {
    std::signal(SIGHUP, SIG_IGN);
    {
      PendingName pending;
      pending.set(name_);
    }
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    if (now.sa_handler != SIG_DFL) _exit(3);
    sigaction(SIGHUP, nullptr, &now);
    if (now.sa_handler != SIG_IGN) _exit(4);
  });
  EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace ruota
