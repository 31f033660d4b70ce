#include "platform/file/whole_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ruota {
namespace {

namespace fs = std::filesystem;

class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ruota-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Nothing but what the test made: no temporary file left behind.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir_))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }
  fs::path dir_;
};

std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void make_file(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Each kind of target a regular file can be reached by: written whole, what names it kept.
TEST_F(WholeFile, RegularTargetsAreReplacedWholeAndLinksStay) {
  struct Case {
    const char* name;
    void (*prepare)(const fs::path& dir);
    const char* path;     // what the caller names
    const char* written;  // where the bytes end up
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"new file", [](const fs::path&) {}, "new.png", "new.png", {"new.png"}},
      {"existing file",
       [](const fs::path& d) { make_file(d / "old.png", "old contents"); },
       "old.png",
       "old.png",
       {"old.png"}},
      {"link to a file",
       [](const fs::path& d) {
         make_file(d / "real.png", "old");
         fs::create_symlink("real.png", d / "link.png");
       },
       "link.png",
       "real.png",
       {"link.png", "real.png"}},
      {"link to a link to nothing",
       [](const fs::path& d) {
         fs::create_symlink("second", d / "first");
         fs::create_symlink("missing.png", d / "second");
       },
       "first",
       "missing.png",
       {"first", "missing.png", "second"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    c.prepare(dir_);
    write_whole_file((dir_ / c.path).string(), std::string("new\0bytes", 9));
    EXPECT_EQ(contents(dir_ / c.written), std::string("new\0bytes", 9));
    EXPECT_EQ(names(), c.after);
    if (std::string(c.path) != c.written) {
      EXPECT_TRUE(fs::is_symlink(dir_ / c.path));
    }
  }
}

// The permissions stay; a set-user-id, set-group-id or sticky bit never comes to the new file.
TEST_F(WholeFile, ReplacedFileKeepsItsPermissionsButNoSetIdBits) {
  const struct {
    mode_t before, after;
  } cases[] = {{0640, 0640}, {0755, 0755}, {04755, 0755}, {02750, 0750}, {01644, 0644}};
  const fs::path path = dir_ / "kept.png";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    make_file(path, "old");
    ASSERT_EQ(chmod(path.c_str(), c.before), 0);
    write_whole_file(path.string(), "new");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.after);
    EXPECT_EQ(contents(path), "new");
  }
}

// Root gives the new file the old one's owner and group; another user cannot, and the file is
// then theirs, written all the same.
TEST_F(WholeFile, ReplacedFileKeepsItsOwnerWhenRootWritesIt) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
  constexpr uid_t kNobody = 65534;
  const fs::path path = dir_ / "owned.png";
  make_file(path, "old");
  ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
  write_whole_file(path.string(), "new");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(st.st_gid, kNobody);

  ASSERT_EQ(chown(path.c_str(), 0, 0), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    try {
      write_whole_file(path.string(), "nobody's");
    } catch (const FileWriteError&) {
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kNobody);
  EXPECT_EQ(contents(path), "nobody's");
}

// A stream is written where it is; a folder is refused; none is removed or replaced.
TEST_F(WholeFile, StreamsAreWrittenInPlaceAndFoldersRefused) {
  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  write_whole_file(fifo.string(), "through");
  char got[16] = {};
  EXPECT_EQ(read(reader, got, sizeof got), 7);
  EXPECT_STREQ(got, "through");
  close(reader);
  EXPECT_TRUE(fs::is_fifo(fifo));

  write_whole_file("/dev/null", "nothing");
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  fs::create_directory(dir_ / "folder");
  EXPECT_THROW(write_whole_file((dir_ / "folder").string(), "x"), FileWriteError);
  EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
  EXPECT_EQ(names(), (std::vector<std::string>{"fifo", "folder"}));
}

// A failed write leaves what the path named as it was, and nothing else: the full device, a
// file whose write runs out of room (a file size limit), a folder that is not there.
TEST_F(WholeFile, FailureLeavesTheTargetAsItWas) {
  try {
    write_whole_file("/dev/full", "lost");
    ADD_FAILURE() << "no error";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "/dev/full: No space left on device");
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full"));

  const fs::path kept = dir_ / "kept.png";
  make_file(kept, "old contents");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &small);
    try {
      write_whole_file(kept.string(), std::string(100000, 'x'));
    } catch (const FileWriteError&) {
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_EQ(contents(kept), "old contents");
  EXPECT_EQ(names(), std::vector<std::string>{"kept.png"});

  const fs::path nowhere = dir_ / "missing-folder" / "x.png";
  try {
    write_whole_file(nowhere.string(), "x");
    ADD_FAILURE() << "no error";
  } catch (const FileWriteError& e) {
    EXPECT_EQ(std::string(e.what()).find(nowhere.string() + ": "), 0u) << e.what();
  }
  EXPECT_EQ(names(), std::vector<std::string>{"kept.png"});
}

TEST_F(WholeFile, ErrorQuotesThePathSafely) {
  try {
    write_whole_file((dir_ / "no\x1b]0;x\a" / "f").string(), "x");
    ADD_FAILURE() << "no error";
  } catch (const FileWriteError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("no\\x1b]0;x\\x07/f: "), std::string::npos) << what;
    EXPECT_EQ(what.find('\x1b'), std::string::npos);
  }
}

}  // namespace
}  // namespace ruota
