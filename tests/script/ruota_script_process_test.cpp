// Runs the built ruota-script, whose path CTest passes in RUOTA_SCRIPT.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/json_reader.h"

extern char** environ;

namespace ruota {
namespace {

namespace fs = std::filesystem;
using testing::JsonReader;
using testing::JsonValue;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start != text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ScriptProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* program = std::getenv("RUOTA_SCRIPT");
    if (program == nullptr || *program == '\0') GTEST_SKIP() << "RUOTA_SCRIPT is not set";
    program_ = program;
    std::string pattern = (fs::temp_directory_path() / "ruota-script-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Standard output and error go to files, so neither can fill up and block the child;
  // standard input comes from a file holding `input`.
  Outcome run(const std::vector<std::string>& args, const std::string& input = "") {
    const fs::path in_path = dir_ / "stdin";
    const fs::path out_path = dir_ / "stdout";
    const fs::path err_path = dir_ / "stderr";
    std::ofstream(in_path, std::ios::binary) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> argv_strings{program_};
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argv_strings) argv.push_back(a.data());
    argv.push_back(nullptr);

    Outcome outcome;
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << "cannot start " << program_;
    if (spawned != 0) return outcome;
    int wstatus = 0;
    EXPECT_EQ(waitpid(pid, &wstatus, 0), pid);
    EXPECT_TRUE(WIFEXITED(wstatus)) << "ended by a signal";
    outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    outcome.out = read_file(out_path);
    outcome.err = read_file(err_path);
    return outcome;
  }

  std::string program_;
  fs::path dir_;
};

// Width and height from the IHDR chunk, which a PNG file must begin with.
std::pair<std::uint32_t, std::uint32_t> png_size(const std::string& file) {
  const std::string signature = "\x89PNG\r\n\x1a\n";
  EXPECT_EQ(file.substr(0, 8), signature);
  EXPECT_EQ(file.substr(12, 4), "IHDR");
  if (file.size() < 24) return {0, 0};
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(file[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

TEST_F(ScriptProcess, QuitShowsTheExitScreen) {
  const Outcome r = run({"q"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[7], std::string(34, ' ') + "CALCOLO DEI");
  EXPECT_EQ(lines[12], std::string(32, ' ') + "A DENTI DRITTI");
  EXPECT_TRUE(r.out.ends_with("\n"));
}

TEST_F(ScriptProcess, StatusLineIsTheLastLineOnStandardError) {
  const struct {
    std::vector<std::string> args;
    const char* status;
    std::size_t rows;
  } cases[] = {
      {{"--status", "x"}, "screen=graphics beeps=1 state=key\n", 60},
      {{"--status", ""}, "screen=graphics beeps=0 state=key\n", 60},
      {{"--status", "D{F1}\n"}, "screen=graphics beeps=3 state=key\n", 60},
      {{"--status", "q"}, "screen=text beeps=0 state=ended\n", 25},
      {{"--status", "{Ctrl+Break}x"}, "screen=graphics beeps=0 state=ended\n", 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    const Outcome r = run(c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, c.status);
    EXPECT_EQ(lines_of(r.out).size(), c.rows);
  }
}

TEST_F(ScriptProcess, ColoursFollowASeparatorLine) {
  const Outcome menu = run({"--colours", ""});
  EXPECT_EQ(menu.status, 0);
  const std::vector<std::string> lines = lines_of(menu.out);
  ASSERT_EQ(lines.size(), 60u + 1 + 60);
  EXPECT_EQ(lines[2], std::string(15, ' ') + "*  PROCEDURA PER IL CALCOLO DELLA RUOTA DENTATA  *");
  EXPECT_EQ(lines[60], "--");
  EXPECT_EQ(lines[61], std::string(15, '.') + std::string(50, 'c'));
  EXPECT_EQ(lines[61 + 11], ".................e.e.ee.ee.eee.eeeee");
  EXPECT_EQ(lines[61 + 59], "");

  // On the text screen the credit lines blink in yellow: the colour is e, without blinking.
  const Outcome exit = run({"--colours", "q"});
  const std::vector<std::string> text_lines = lines_of(exit.out);
  ASSERT_EQ(text_lines.size(), 25u + 1 + 25);
  EXPECT_EQ(text_lines[25], "--");
  const std::string credit = text_lines[26 + 15];
  EXPECT_GE(credit.find('e'), 16u) << credit;  // from column 17
  EXPECT_NE(credit.find('e'), std::string::npos) << credit;
  EXPECT_EQ(credit.find_first_not_of(".e"), std::string::npos) << credit;
  EXPECT_EQ(text_lines[26 + 7].find_first_not_of(".0"), std::string::npos) << text_lines[33];
}

TEST_F(ScriptProcess, PngHasTheSizeOfTheScreen) {
  const struct {
    const char* keys;
    std::uint32_t width, height;
  } cases[] = {{"", 640, 480}, {"q", 640, 400}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const fs::path png = dir_ / "screen.png";
    const Outcome r = run({"--png", png.string(), c.keys});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, run({c.keys}).out) << "the text goes to standard output as without --png";
    EXPECT_EQ(png_size(read_file(png)), std::make_pair(c.width, c.height));
  }
}

TEST_F(ScriptProcess, PngThatCannotBeWrittenFails) {
  const Outcome r = run({"--png", (dir_ / "no-such-dir" / "x.png").string(), ""});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
  EXPECT_NE(r.err.find("x.png"), std::string::npos) << r.err;
}

TEST_F(ScriptProcess, UnknownTokenIsRefusedBeforeTheRun) {
  for (const char* keys : {"1{Foo}2", "{Enter"}) {
    SCOPED_TRACE(keys);
    const Outcome r = run({"--status", keys});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    ASSERT_EQ(lines_of(r.err).size(), 1u) << r.err;
  }
  EXPECT_NE(run({"1{Foo}2"}).err.find("{Foo}"), std::string::npos);
}

TEST_F(ScriptProcess, KeysNamingAFileWarnThatTheyAreTypedAsKeys) {
  const fs::path lines = dir_ / "wheels.txt";
  std::ofstream(lines) << "413{Enter}20{Enter}\n";
  const Outcome r = run({lines.string()});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "ruota-script: warning: " + lines.string() +
                       " is a file, but KEYS are typed as keys; to run its lines, use --batch < " +
                       lines.string() + "\n");
  // The keys still run, as they do once no file has the name, and then without a warning.
  fs::remove(lines);
  const Outcome without = run({lines.string()});
  EXPECT_EQ(r.out, without.out);
  EXPECT_EQ(without.err, "");
}

TEST_F(ScriptProcess, BadArgumentsPointToHelp) {
  const std::vector<std::string> cases[] = {
      {}, {"--frobnicate", "x"}, {"--png"}, {"--png", "a.png"}, {"a", "b"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Outcome r = run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    ASSERT_EQ(lines_of(r.err).size(), 1u) << r.err;
    EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
  }
}

TEST_F(ScriptProcess, HelpPrintsTheUsage) {
  const Outcome r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(
      r.out.starts_with("Usage: ruota-script [--png FILE] [--colours] [--status] [--json] KEYS\n"));
}

TEST_F(ScriptProcess, JsonIsOneLineWithTheRowsOfTheListing) {
  for (const char* keys : {"413{Enter}20{Enter}", "q", "x", "138.5{Enter}5{Enter}"}) {
    SCOPED_TRACE(keys);
    const Outcome r = run({"--json", keys});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(lines_of(r.out).size(), 1u);
    const JsonValue j = JsonReader::parse(r.out);
    std::vector<std::string> rows;
    for (const JsonValue& row : j["rows"].items) rows.push_back(row.text);
    EXPECT_EQ(rows, lines_of(run({keys}).out));
  }
  const JsonValue j = JsonReader::parse(run({"--json", "413{Enter}20{Enter}"}).out);
  EXPECT_EQ(j["screen"].text, "RISULTATO");
  EXPECT_EQ(j["ruota"]["DE"].text, "65.1");
  EXPECT_EQ(j["ruota"]["C"].text, "0.90000004");
  EXPECT_EQ(j["speeds"][2]["rpm"].text, "4138.0283");
  const Outcome bad = run({"--json", "1{Foo}2"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
}

// Lines of a batch, each run from the start: what the program did before never shows.
const std::vector<std::string> kBatchLines = {
    "413{Enter}20{Enter}",
    "q",
    "{Foo}",
    "",
    "41",
    "413{Enter}20{Enter}h",
    "{Ctrl+Break}x",
    "x",
    "5112345{Enter}0.001{Enter}d",
    "{Enter",
};
constexpr long kBadLines[] = {3, 10};

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST_F(ScriptProcess, JsonBatchGivesEachLineWhatItsOwnRunGives) {
  const Outcome r = run({"--batch", "--json"}, joined(kBatchLines));
  EXPECT_EQ(r.status, 2) << "a line was bad";
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> out = lines_of(r.out);
  ASSERT_EQ(out.size(), kBatchLines.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    SCOPED_TRACE(kBatchLines[i]);
    const JsonValue j = JsonReader::parse(out[i]);
    const long line = long(i) + 1;
    if (std::find(std::begin(kBadLines), std::end(kBadLines), line) != std::end(kBadLines)) {
      EXPECT_EQ(j.keys(), (std::vector<std::string>{"line", "error"}));
      EXPECT_EQ(j["line"].text, std::to_string(line));
      EXPECT_NE(j["error"].text.find("key token"), std::string::npos) << j["error"].text;
    } else {
      EXPECT_EQ(out[i] + "\n", run({"--json", kBatchLines[i]}).out);
    }
  }
}

TEST_F(ScriptProcess, PlainBatchGivesPagesAndAnEmptyPageForABadLine) {
  const Outcome r = run({"--batch"}, joined(kBatchLines));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(lines_of(r.err),
            (std::vector<std::string>{"ruota-script: line 3: unknown key token: {Foo}",
                                      "ruota-script: line 10: unterminated key token: {Enter"}));
  std::vector<std::string> pages;
  for (std::size_t start = 0, end; (end = r.out.find("\f\n", start)) != std::string::npos;
       start = end + 2)
    pages.push_back(r.out.substr(start, end - start));
  ASSERT_EQ(pages.size(), kBatchLines.size());
  EXPECT_TRUE(r.out.ends_with("\f\n"));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    SCOPED_TRACE(kBatchLines[i]);
    const bool bad = i == 2 || i == 9;
    EXPECT_EQ(pages[i], bad ? "" : run({kBatchLines[i]}).out);
  }
  const Outcome coloured = run({"--batch", "--colours"}, "x\nq");
  EXPECT_EQ(coloured.status, 0);
  EXPECT_EQ(coloured.out,
            run({"--colours", "x"}).out + "\f\n" + run({"--colours", "q"}).out + "\f\n");
}

TEST_F(ScriptProcess, BatchLinesEndAtNewlinesOnly) {
  const struct {
    std::string input;
    std::size_t lines;
  } cases[] = {{"", 0}, {"\n", 1}, {"x", 1}, {"x\n", 1}, {"x\ny", 2}, {"\n\n\n", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.input));
    const Outcome r = run({"--batch", "--json"}, c.input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(lines_of(r.out).size(), c.lines);
  }
  // A carriage return is a key like any other: Enter, which beeps on the main menu.
  const JsonValue j = JsonReader::parse(run({"--batch", "--json"}, "x\r\n").out);
  EXPECT_EQ(j["beeps"].text, "2");
}

TEST_F(ScriptProcess, BatchRefusesWhatMakesNoSenseForManyRuns) {
  const std::vector<std::string> cases[] = {
      {"--batch", "--png", "a.png"},      {"--batch", "--status"},     {"--batch", "x"},
      {"--batch", "--json", "--colours"}, {"--json", "--status", "x"},
  };
  for (const std::vector<std::string>& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Outcome r = run(args, "x\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("--help"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace ruota
