// ruota-script (RUOTA_SCRIPT: the native build, or a wrapper running the node build) against
// outputs that fail, hostile and huge inputs: nothing lost without a word, nothing harmed.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "support/batch_client.h"
#include "support/script_child.h"

namespace ruota {
namespace {

namespace fs = std::filesystem;
using testing::ChildRun;
using testing::ChildSetup;
using testing::Output;

class ScriptRobustness : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* program = std::getenv("RUOTA_SCRIPT");
    if (program == nullptr || *program == '\0') GTEST_SKIP() << "RUOTA_SCRIPT is not set";
    program_ = program;
    std::string pattern = (fs::temp_directory_path() / "ruota-robust-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  ChildRun run(const std::vector<std::string>& args, const ChildSetup& setup = {}) {
    return testing::run_child(program_, args, dir_, setup);
  }
  bool png_available() {
    const ChildRun r = run({"--png", (dir_ / "probe.png").string(), ""});
    fs::remove(dir_ / "probe.png");
    return r.err.find("not available") == std::string::npos;
  }
  std::string program_;
  fs::path dir_;
};

ChildSetup given(std::string input, Output out = Output::file) {
  ChildSetup setup;
  setup.input = std::move(input);
  setup.out = out;
  return setup;
}

ChildSetup reading(std::string path) {
  ChildSetup setup;
  setup.input_path = std::move(path);
  return setup;
}

bool one_line(const std::string& text) {
  return !text.empty() && text.find('\n') == text.size() - 1;
}

// What a --png path names is still there after the run, whatever it is; a failed write says so
// in one line and exits 1.
TEST_F(ScriptRobustness, PngTargetIsNeverRemoved) {
  if (!png_available()) GTEST_SKIP() << "no PNG output in this build";
  const bool can_mknod = mknod((dir_ / "probe").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
  fs::remove(dir_ / "probe");
  struct Case {
    const char* name;
    void (*prepare)(const fs::path& dir);
    const char* path;
    int status;
    bool (*still_there)(const fs::path& dir);
    bool needs_mknod = false;
  };
  const Case cases[] = {
      {"a full device of its own",
       [](const fs::path& d) { mknod((d / "full").c_str(), S_IFCHR | 0666, makedev(1, 7)); },
       "full", 1, [](const fs::path& d) { return fs::is_character_file(d / "full"); }, true},
      {"a link to the full device",
       [](const fs::path& d) { fs::create_symlink("/dev/full", d / "link"); }, "link", 1,
       [](const fs::path& d) {
         return fs::is_symlink(d / "link") && fs::is_character_file("/dev/full");
       }},
      {"a link to a file",
       [](const fs::path& d) {
         std::ofstream(d / "shot.png") << "old";
         fs::create_symlink("shot.png", d / "link");
       },
       "link", 0,
       [](const fs::path& d) {
         return fs::is_symlink(d / "link") &&
                testing::file_contents(d / "shot.png").starts_with("\x89PNG");
       }},
      {"a folder", [](const fs::path& d) { fs::create_directory(d / "folder"); }, "folder", 1,
       [](const fs::path& d) { return fs::is_directory(d / "folder"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needs_mknod && !can_mknod) {
      std::cout << "[  SKIPPED ] " << c.name << ": mknod needs root\n";
      continue;
    }
    c.prepare(dir_);
    const ChildRun r = run({"--png", (dir_ / c.path).string(), ""});
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status != 0) {
      EXPECT_TRUE(one_line(r.err)) << r.err;
    }
    EXPECT_TRUE(c.still_there(dir_));
    for (const auto& entry : fs::directory_iterator(dir_))
      EXPECT_FALSE(entry.path().filename().string().starts_with(".ruota-")) << entry.path();
    for (const char* name : {"full", "link", "shot.png", "folder"}) fs::remove_all(dir_ / name);
  }
}

// Output that cannot be written is never taken for success: one line, exit status 1.
TEST_F(ScriptRobustness, LostOutputFailsWithOneLine) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;
  } runs[] = {
      {"a run of more than 4 KiB", {"--json", "413{Enter}20{Enter}d"}, ""},
      {"a batch", {"--batch", "--json"}, "413{Enter}20{Enter}\nq\n"},
      {"a plain batch", {"--batch"}, "q\n"},
      {"the usage", {"--help"}, ""},
      {"a workshop answer", {"--identify", "20", "44.1"}, ""},
      {"a workshop batch", {"--check", "--batch", "--json"}, "413{Enter}20{Enter}\n"},
  };
  const struct {
    const char* name;
    Output out;
  } outputs[] = {
      {"the full device", Output::full_device},
      {"a closed descriptor", Output::closed},
      {"a broken pipe", Output::broken_pipe},
  };
  for (const auto& r : runs) {
    for (const auto& o : outputs) {
      SCOPED_TRACE(std::string(r.name) + " to " + o.name);
      const ChildRun got = run(r.args, given(r.input, o.out));
      EXPECT_EQ(got.status, 1) << got.err;
      EXPECT_TRUE(one_line(got.err)) << got.err;
      EXPECT_TRUE(got.err.starts_with("ruota-script: cannot write")) << got.err;
    }
  }
}

// A lost --status line is a lost output like any other.
TEST_F(ScriptRobustness, LostStatusLineFails) {
  for (const Output err : {Output::full_device, Output::closed, Output::broken_pipe}) {
    SCOPED_TRACE(static_cast<int>(err));
    ChildSetup setup;
    setup.err = err;
    const ChildRun got = run({"--status", "x"}, setup);
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.out, run({"x"}).out) << "the screen is written all the same";
  }
}

const std::string kWheel = "413{Enter}20{Enter}";

// Outputs that would land on one place are refused before anything is written: one line, exit
// status 2, nothing on standard output and no file made or changed.
TEST_F(ScriptRobustness, OutputsOnOnePlaceAreRefused) {
  const std::string d = dir_.string();
  std::ofstream(dir_ / "real") << "old";
  fs::create_symlink("real", dir_ / "link");
  fs::create_hard_link(dir_ / "real", dir_ / "hard");
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--svg", "-", "--dxf", "/dev/stdout"}, "--svg and --dxf both write to standard output"},
      {{"--svg", "/dev/fd/1", "--png", "/proc/self/fd/1"},
       "--png and --svg both write to standard output"},
      {{"--json", "--dxf", "/dev/stdout"}, "--json and --dxf both write to standard output"},
      {{"--svg", d + "/out", "--dxf", d + "/./out"}, "--svg and --dxf write to the same file"},
      {{"--png", d + "/x", "--svg", d + "/x"}, "--png and --svg write to the same file"},
      {{"--svg", d + "/link", "--dxf", d + "/real"}, "--svg and --dxf write to the same file"},
      {{"--svg", d + "/hard", "--dxf", d + "/real"}, "--svg and --dxf write to the same file"},
      {{"--svg", d + "/stdout"}, "the screen and --svg write to the same file"},
      {{"--status", "--svg", "/dev/stderr"}, "--status and --svg write to the same file"},
      {{"--pdf", "-", "--svg", "/dev/stdout"}, "--svg and --pdf both write to standard output"},
      {{"--dxf", d + "/real", "--pdf", d + "/link"}, "--dxf and --pdf write to the same file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::vector<std::string> args = c.args;
    args.push_back(kWheel);
    const ChildRun got = run(args);
    EXPECT_EQ(got.status, 2);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, std::string("ruota-script: ") + c.says + "\n");
    EXPECT_EQ(testing::file_contents(dir_ / "real"), "old");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"hard", "link", "real", "stderr", "stdin", "stdout"}));
  }
  // /dev/null takes any number.
  const ChildRun null = run({"--svg", "/dev/null", "--dxf", "/dev/null", kWheel});
  EXPECT_EQ(null.status, 0) << null.err;
  EXPECT_EQ(null.out, run({kWheel}).out);
}

// Every name of standard output is standard output, as "-" is: the file takes the screen's
// place there, written through the descriptor (not reopened over what the screen would write).
TEST_F(ScriptRobustness, NamesOfStandardOutputTakeTheScreensPlace) {
  const fs::path file = dir_ / "wheel.svg";
  ASSERT_EQ(run({"--svg", file.string(), kWheel}).status, 0);
  const std::string svg = testing::file_contents(file);
  ASSERT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 100);
  for (const char* name : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
    SCOPED_TRACE(name);
    const ChildRun got = run({"--svg", name, kWheel});
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_TRUE(got.out == svg) << got.out.substr(0, 200);
  }
  if (!png_available()) return;
  const ChildRun png = run({"--png", "/dev/stdout", kWheel});
  EXPECT_EQ(png.status, 0) << png.err;
  ASSERT_EQ(run({"--png", file.string(), kWheel}).status, 0);
  EXPECT_TRUE(png.out == testing::file_contents(file));
}

// Both builds word a failure alike: the GNU C library's words, not node's C library's.
TEST_F(ScriptRobustness, FileErrorsAreWordedAlikeInBothBuilds) {
  const std::string d = dir_.string();
  fs::create_symlink("loop", dir_ / "loop");
  fs::create_directory(dir_ / "ro");
  fs::permissions(dir_ / "ro", fs::perms(0555));
  fs::permissions(dir_, fs::perms(0755));  // nobody reaches ro/ too, where it must stand in
  const std::string overlong = d + "/" + std::string(300, 'a') + ".svg";
  const struct {
    std::string path;
    const char* why;
  } cases[] = {
      {d + "/loop", "Too many levels of symbolic links"},
      {overlong, "File name too long"},
      {d + "/missing/x.svg", "cannot make a temporary file beside it: No such file or directory"},
      {d + "/ro/x.svg", "cannot make a temporary file beside it: Permission denied"},
  };
  ChildSetup unprivileged;
  unprivileged.unprivileged = true;  // root may write in a read-only folder
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const ChildRun got = run({"--svg", c.path, kWheel}, unprivileged);
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.err, "ruota-script: cannot write " + c.path + ": " + c.why + "\n");
  }
  fs::permissions(dir_ / "ro", fs::perms(0755));
}

// A file replaced as root keeps its owner and group, and never a set-id or sticky bit.
TEST_F(ScriptRobustness, ReplacedFileKeepsItsOwnerAndLosesSetIdBits) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to nobody";
  const fs::path file = dir_ / "owned.svg";
  for (const mode_t mode : {04755, 02750, 01644, 06700}) {
    SCOPED_TRACE(mode);
    std::ofstream(file) << "old";
    ASSERT_EQ(chown(file.c_str(), testing::kNobody, testing::kNobody), 0);
    ASSERT_EQ(chmod(file.c_str(), mode), 0);
    const ChildRun got = run({"--svg", file.string(), kWheel});
    EXPECT_EQ(got.status, 0) << got.err;
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, testing::kNobody);
    EXPECT_EQ(st.st_gid, testing::kNobody);
    EXPECT_EQ(st.st_mode & 07777, mode & 0777);
    EXPECT_TRUE(testing::file_contents(file).starts_with("<?xml"));
  }
}

TEST_F(ScriptRobustness, ReadErrorOnStandardInputFailsWithOneLine) {
  const ChildRun got = run({"--batch", "--json"}, reading("/"));
  EXPECT_EQ(got.status, 1);
  EXPECT_EQ(got.err, "ruota-script: cannot read standard input: Is a directory\n");
  EXPECT_EQ(got.out, "");
}

// A line of 2 000 000 keys is refused while it is read, in bounded memory, and the line after
// it is answered as usual.
TEST_F(ScriptRobustness, OverlongLineIsRefusedInBoundedMemory) {
  const ChildRun small = run({"--batch", "--json"}, given("q\n"));
  ASSERT_EQ(small.status, 0) << small.err;
  const ChildRun got = run({"--batch", "--json"}, given(std::string(2'000'000, '1') + "\nq\n"));
  EXPECT_EQ(got.status, 2) << got.err;
  const std::string refused = "{\"line\":1,\"error\":\"line longer than 1000000 keys\"}\n";
  EXPECT_EQ(got.out.substr(0, refused.size()), refused);
  EXPECT_EQ(got.out.substr(refused.size()), small.out) << "the next line is answered as alone";
  const long held_kib = got.peak_kib - small.peak_kib;
  std::cout << "peak memory: " << got.peak_kib << " KiB with the long line, " << small.peak_kib
            << " KiB without\n";
  RecordProperty("long_line_extra_kib", std::to_string(held_kib));
  EXPECT_LT(held_kib, 64 * 1024) << "memory grows with the line";
}

// The workshop's batch reads its lines as the screens' one does.
TEST_F(ScriptRobustness, WorkshopBatchRefusesAnOverlongLineAndGoesOn) {
  const ChildRun alone = run({"--check", "--batch", "--json"}, given("413{Enter}20{Enter}\n"));
  ASSERT_EQ(alone.status, 0) << alone.err;
  const ChildRun got = run({"--check", "--batch", "--json"},
                           given(std::string(2'000'000, '1') + "\n413{Enter}20{Enter}\n"));
  EXPECT_EQ(got.status, 2) << got.err;
  const std::string refused = "{\"line\":1,\"error\":\"line longer than 1000000 keys\"}\n";
  EXPECT_EQ(got.out, refused + alone.out);
}

// The virtual clock saturates instead of overflowing (UBSan, in the sanitized build, catches
// the overflow).
TEST_F(ScriptRobustness, HugeWaitsDoNotOverflowTheClock) {
  const std::string wait = "{Wait 9223372036854775}";
  for (const std::string& keys : {wait + wait, wait + wait + wait + "q", "q" + wait + wait}) {
    SCOPED_TRACE(keys);
    const ChildRun got = run({"--json", keys});
    EXPECT_EQ(got.status, 0) << got.err;
    EXPECT_EQ(got.err, "");
  }
}

// Input quoted in a message is made safe for the terminal, whichever way it came in.
TEST_F(ScriptRobustness, MessagesQuoteInputSafely) {
  const ChildRun title = run({"{\x1b]0;PWNED\a}"});
  EXPECT_EQ(title.status, 2);
  EXPECT_EQ(title.err, "ruota-script: unknown key token: {\\x1b]0;PWNED\\x07}\n");
  const ChildRun bytes = run({"{\xff\xc3}"});
  EXPECT_EQ(bytes.err, "ruota-script: unknown key token: {\\xff\\xc3}\n");
  const ChildRun option = run({"--\x1b[2J", "x"});
  EXPECT_EQ(option.status, 2);
  EXPECT_EQ(option.err.find('\x1b'), std::string::npos) << option.err;
  const ChildRun batch = run({"--batch"}, given("{\x1b[31m}\n"));
  EXPECT_EQ(batch.err, "ruota-script: line 1: unknown key token: {\\x1b[31m}\n");
  const ChildRun json = run({"--batch", "--json"}, given("{\x9b\xff}\n"));
  EXPECT_EQ(json.out, "{\"line\":1,\"error\":\"unknown key token: {\\\\x9b\\\\xff}\"}\n");
}

// KEYS and a line of --batch read bytes that are not UTF-8 by one rule, in every build: a U+FFFD
// for each maximal subpart, typed into the module here, so each script runs as its well-formed
// twin does; and a message quotes the bytes themselves.
TEST_F(ScriptRobustness, MalformedBytesTypeOneReplacementPerMaximalSubpart) {
  const std::string r = "\xEF\xBF\xBD";
  const struct {
    const char* name;
    std::string keys, twin;
  } cases[] = {
      {"overlong", "41\xC0\x80", "41" + r + r},
      {"overlong slash", "41\xE0\x80\xAF", "41" + r + r + r},
      {"surrogate", "41\xED\xA0\x80", "41" + r + r + r},
      {"truncated", "41\xE2\x82", "41" + r},
      {"lone continuation", "41\x80", "41" + r},
      {"beyond U+10FFFF", "41\xF4\x90\x80\x80", "41" + r + r + r + r},
      {"a stray lead", "41\xFF\xE2\x82", "41" + r + r},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ChildRun twin = run({"--json", c.twin});
    ASSERT_EQ(twin.status, 0) << twin.err;
    const ChildRun keys = run({"--json", c.keys});
    EXPECT_EQ(keys.status, 0) << keys.err;
    EXPECT_EQ(keys.out, twin.out) << "as KEYS";
    const ChildRun line = run({"--batch", "--json"}, given(c.keys + "\n"));
    EXPECT_EQ(line.out, twin.out) << "as a line of --batch";
    const ChildRun quoted = run({"{" + c.keys + "}"});
    EXPECT_EQ(quoted.status, 2);
    EXPECT_EQ(quoted.err.find(r), std::string::npos) << quoted.err;
  }
  EXPECT_EQ(run({"{\xC0\x80}"}).err, "ruota-script: unknown key token: {\\xc0\\x80}\n");
}

// A client that writes a line and waits for its answer gets it at once, not at the end.
TEST_F(ScriptRobustness, LineByLineClientIsAnsweredAtOnce) {
  testing::BatchClient client(program_, {"--batch", "--json"});
  ASSERT_TRUE(client.started());
  std::size_t sent = 0;
  for (const char* line : {"q\n", "413{Enter}20{Enter}\n"}) {
    ASSERT_TRUE(client.write(line));
    ASSERT_TRUE(client.wait_for(++sent, "\n")) << "no answer to " << line;
  }
  EXPECT_EQ(client.finish(), 0);
  EXPECT_NE(client.answers.find("\"screen\":\"RISULTATO\""), std::string::npos) << client.answers;
}

// A client that writes lines filling the batch's reads to the byte and then waits, its input
// still open, gets every answer: a read that fills its buffer may be the last for a while.
TEST_F(ScriptRobustness, ClientThatFillsWholeReadsIsAnsweredInFull) {
  const std::string menu = "4130{Bksp}{Esc}\n";                   // 16 bytes: 4 096 to 64 KiB
  const std::string wheel = "4112.345678901{Enter}100{Enter}\n";  // 32 bytes
  const struct {
    const char* name;
    std::vector<std::string> args;
    const std::string& line;
    std::size_t reads;  // of 64 KiB
    const char* end;    // what ends one answer
  } cases[] = {
      {"JSON lines", {"--batch", "--json"}, menu, 1, "\n"},
      {"JSON lines, two reads", {"--batch", "--json"}, menu, 2, "\n"},
      {"pages", {"--batch"}, menu, 1, "\f\n"},
      {"the workshop's answers", {"--check", "--batch", "--json"}, wheel, 1, "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t lines = c.reads * (std::size_t{1} << 16) / c.line.size();
    std::string input;
    for (std::size_t i = 0; i < lines; ++i) input += c.line;
    testing::BatchClient client(program_, c.args, input);
    ASSERT_TRUE(client.started());
    EXPECT_TRUE(client.wait_for(lines, c.end))
        << client.answers_counted(c.end) << " of " << lines << " answers while the input is open";
    EXPECT_EQ(client.finish(), 0);
    EXPECT_EQ(client.answers_counted(c.end), lines);
  }
}

}  // namespace
}  // namespace ruota
