// ruota-script (RUOTA_SCRIPT: the native build, or a wrapper running the node build) against
// outputs that fail, hostile and huge inputs: nothing lost without a word, nothing harmed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>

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

}  // namespace
}  // namespace ruota
