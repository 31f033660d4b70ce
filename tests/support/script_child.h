#pragma once
// Runs the ruota-script under test (its path in RUOTA_SCRIPT; a wrapper script for the node
// build) as a child whose standard output and error a test chooses: a file, the full device, a
// closed descriptor, a pipe nobody reads; as root, or as root that permissions hold for. Reports
// the exit status and the child's peak memory.
#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ruota::testing {

enum class Output { file, full_device, closed, broken_pipe };

struct ChildRun {
  int status = -1;  // the exit status; -1 when ended by a signal
  int signal = 0;
  std::string out;  // with Output::file
  std::string err;
  long peak_kib = 0;  // the most memory it held
};

struct ChildSetup {
  std::string input;          // standard input, from a file holding it
  std::string input_path;     // or this path instead
  Output out = Output::file;  // where standard output goes
  Output err = Output::file;  // and standard error
  bool unprivileged = false;  // as root, without its right to override permissions
};

constexpr uid_t kNobody = 65534;

// The descriptor an output of the child goes to, or -1 for a closed one.
inline int open_output(Output kind, const std::string& path, int broken_pipe) {
  switch (kind) {
    case Output::file:
      return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    case Output::full_device:
      return open("/dev/full", O_WRONLY);
    case Output::broken_pipe:
      return broken_pipe;
    case Output::closed:
      break;
  }
  return -1;
}

// In the child before it runs the program: root gives up overriding permissions, so a read-only
// folder is read-only to it too, while it still reaches the program wherever the build lies (a
// folder only root may search, as a fresh clone in a private temporary folder is). Where the
// capabilities cannot be dropped, it becomes nobody instead. False when neither worked.
inline bool give_up_privilege() {
  if (geteuid() != 0) return true;
  if (prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
      prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0)
    return true;
  return setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

inline std::string file_contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// `dir` is a scratch folder for the child's streams. SIGPIPE is ignored in the child, as a
// shell with `trap '' PIPE` would have it, so a broken pipe is an error it must report.
inline ChildRun run_child(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& dir, const ChildSetup& setup = {}) {
  const std::string in_path =
      setup.input_path.empty() ? (dir / "stdin").string() : setup.input_path;
  if (setup.input_path.empty()) std::ofstream(in_path, std::ios::binary) << setup.input;
  const std::string out_path = (dir / "stdout").string();
  const std::string err_path = (dir / "stderr").string();
  std::vector<std::string> strings{program};
  strings.insert(strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : strings) argv.push_back(a.data());
  argv.push_back(nullptr);

  int pipe_ends[2] = {-1, -1};
  if ((setup.out == Output::broken_pipe || setup.err == Output::broken_pipe) &&
      pipe(pipe_ends) != 0)
    return {};
  const pid_t pid = fork();
  if (pid == 0) {
    signal(SIGPIPE, SIG_IGN);
    const int in = open(in_path.c_str(), O_RDONLY);
    dup2(in, 0);
    if (pipe_ends[0] >= 0) close(pipe_ends[0]);
    const int out = open_output(setup.out, out_path, pipe_ends[1]);
    const int err = open_output(setup.err, err_path, pipe_ends[1]);
    // The closed ones last, so that no file opened here takes their numbers.
    if (out >= 0) dup2(out, 1);
    if (err >= 0) dup2(err, 2);
    if (out < 0) close(1);
    if (err < 0) close(2);
    if (setup.unprivileged && !give_up_privilege()) _exit(126);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  if (pipe_ends[0] >= 0) {
    close(pipe_ends[0]);
    close(pipe_ends[1]);
  }
  ChildRun run;
  int wstatus = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &wstatus, 0, &usage) != pid) return run;
  if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) run.signal = WTERMSIG(wstatus);
  run.peak_kib = usage.ru_maxrss;
  if (setup.out == Output::file) run.out = file_contents(out_path);
  if (setup.err == Output::file) run.err = file_contents(err_path);
  return run;
}

}  // namespace ruota::testing
