#pragma once
// A client of ruota-script --batch on pipes, as a program that drives it would be: it writes
// lines, then waits for their answers. Every wait has a guard, so a batch that keeps its answers
// fails the test instead of hanging it; the guard measures nothing.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace ruota::testing {

class BatchClient {
 public:
  static constexpr int kGuardMs = 20'000;  // far beyond any answer, node's start included

  // `prefilled` is in the pipe before the program starts, so its first read takes as much of
  // it as it asks for; the pipe is made large enough to hold it.
  BatchClient(const std::string& program, const std::vector<std::string>& args,
              std::string_view prefilled = {}) {
    int to_child[2] = {-1, -1}, from_child[2] = {-1, -1};
    const auto close_all = [&] {
      for (int fd : {to_child[0], to_child[1], from_child[0], from_child[1]})
        if (fd >= 0) close(fd);
    };
    const int room = static_cast<int>(prefilled.size());
    if (pipe(to_child) != 0 || pipe(from_child) != 0 ||
        // a write that does not fit would wait for a reader that is not there yet
        (fcntl(to_child[1], F_GETPIPE_SZ) < room &&
         fcntl(to_child[1], F_SETPIPE_SZ, room) < room) ||
        !write_all(to_child[1], prefilled)) {
      close_all();
      return;
    }
    std::vector<std::string> strings{program};
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : strings) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(to_child[0], 0);
      dup2(from_child[1], 1);
      close_all();
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(to_child[0]);
    close(from_child[1]);
    input_ = to_child[1];
    output_ = from_child[0];
  }
  BatchClient(const BatchClient&) = delete;
  BatchClient& operator=(const BatchClient&) = delete;
  ~BatchClient() {
    finish();
    if (output_ >= 0) close(output_);
  }

  bool started() const { return pid_ > 0 && input_ >= 0; }

  bool write(std::string_view text) { return write_all(input_, text); }

  // Reads until the answers hold `count` copies of `end` (a JSON line's "\n", a page's
  // "\f\n"); false when nothing more comes within the guard, or the output ends first.
  bool wait_for(std::size_t count, std::string_view end) {
    while (answers_counted(end) < count) {
      pollfd ready{output_, POLLIN, 0};
      if (poll(&ready, 1, kGuardMs) != 1) return false;
      char buffer[1 << 16];
      const ssize_t n = read(output_, buffer, sizeof buffer);
      if (n <= 0) return false;
      answers.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
  }

  std::size_t answers_counted(std::string_view end) const {
    std::size_t n = 0;
    for (std::size_t at = answers.find(end); at != std::string::npos;
         at = answers.find(end, at + end.size()))
      ++n;
    return n;
  }

  // Closes the input, takes the rest of the answers and returns the exit status (-1 when
  // killed by a signal).
  int finish() {
    if (input_ >= 0) close(input_);
    input_ = -1;
    if (pid_ <= 0) return -1;
    char buffer[1 << 16];
    for (ssize_t n; (n = read(output_, buffer, sizeof buffer)) > 0;)
      answers.append(buffer, static_cast<std::size_t>(n));
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string answers;

 private:
  static bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
      const ssize_t n = ::write(fd, text.data(), text.size());
      if (n <= 0) return false;
      text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
};

}  // namespace ruota::testing
