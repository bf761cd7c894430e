// The one way an output file is replaced: whole or not at all, through symbolic links, never over
// what is not a plain writable file, keeping what the old file was.
#include "files/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Users of no account on the machine, for files of another owner.
constexpr uid_t kOwner = 41001;
constexpr gid_t kGroup = 41002;
constexpr uid_t kOtherUser = 41003;

struct Replacement {
  bool replaced = false;
  std::string error;
};

// ReplaceFileContent run by another user (uid and gid user), in a child process: only root can
// become one.
Replacement ReplaceAs(uid_t user, const std::string &path, const std::string &bytes) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    ADD_FAILURE() << "pipe";
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    std::string error;
    const bool replaced =
        setgid(user) == 0 && setuid(user) == 0 && ReplaceFileContent(path, bytes, &error);
    ssize_t written = write(pipeEnds[1], error.data(), error.size());
    _exit(replaced && written >= 0 ? 0 : 1);
  }
  close(pipeEnds[1]);
  Replacement replacement;
  char buffer[256];
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    replacement.error.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  replacement.replaced = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return replacement;
}

struct stat StatusOf(const std::string &path) {
  struct stat status {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status;
}

class AtomicFileTest : public testing::Test {
protected:
  AtomicFileTest() {
    std::string pattern = (fs::temp_directory_path() / "fontrel-atomic-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
  }
  ~AtomicFileTest() override { fs::remove_all(folder_); }

  std::string At(const std::string &name) const { return (folder_ / name).string(); }
  static void Write(const std::string &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

TEST_F(AtomicFileTest, ReplacesAFileKeepingItsPermissions) {
  Write(At("out"), "old");
  ASSERT_EQ(chmod(At("out").c_str(), 0640), 0);
  std::string error;
  EXPECT_TRUE(ReplaceFileContent(At("out"), "new", &error)) << error;
  EXPECT_EQ(Read(At("out")), "new");
  struct stat status {};
  ASSERT_EQ(stat(At("out").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), std::vector<std::string>{"out"});
}

TEST_F(AtomicFileTest, WritesThroughASymbolicLink) {
  Write(At("real"), "old");
  ASSERT_EQ(symlink("real", At("link").c_str()), 0);
  EXPECT_TRUE(ReplaceFileContent(At("link"), "new"));
  EXPECT_TRUE(fs::is_symlink(At("link")));
  EXPECT_EQ(Read(At("real")), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"link", "real"}));
}

TEST_F(AtomicFileTest, AnUncommittedFileLeavesNothing) {
  Write(At("out"), "old");
  {
    AtomicFile file(At("out"));
    ASSERT_TRUE(file.Open()) << file.Error();
    std::fputs("half", file.Stream());
  }
  EXPECT_EQ(Read(At("out")), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"out"});
}

// What cannot be replaced is refused before a temporary exists, and stays as it was.
TEST_F(AtomicFileTest, RefusesWhatIsNotAWritablePlainFile) {
  ASSERT_EQ(mkdir(At("folder").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo(At("fifo").c_str(), 0644), 0);
  Write(At("read-only"), "keep");
  ASSERT_EQ(chmod(At("read-only").c_str(), 0444), 0);
  ASSERT_EQ(symlink("read-only", At("link-to-read-only").c_str()), 0);
  ASSERT_EQ(symlink("loop", At("loop").c_str()), 0);
  const std::vector<std::string> namesBefore = Names();
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {At("folder"), "cannot replace: Is a directory"},
      {At("fifo"), "is not a regular file; refusing to replace it"},
      {"/dev/null", "is not a regular file; refusing to replace it"},
      {At("read-only"), "cannot replace: Permission denied"},
      {At("link-to-read-only"), "cannot replace: Permission denied"},
      {At("loop"), "cannot follow the symbolic link: Too many levels of symbolic links"},
      {At("missing/out"), "cannot create a temporary file beside it: No such file or directory"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_FALSE(ReplaceFileContent(c.path, "new", &error));
    EXPECT_EQ(error, c.error);
  }
  EXPECT_EQ(Read(At("read-only")), "keep");
  EXPECT_EQ(Names(), namesBefore);
}

// On a file system with unnamed files (every local one Linux has), the folder holds no name for
// the new bytes until they are complete, so an interrupted write leaves nothing.
TEST_F(AtomicFileTest, NoNamedTemporaryWhileWriting) {
  Write(At("out"), "old");
  AtomicFile file(At("out"));
  ASSERT_TRUE(file.Open()) << file.Error();
  std::fputs("new", file.Stream());
  ASSERT_EQ(std::fflush(file.Stream()), 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"out"});
  ASSERT_TRUE(file.Commit()) << file.Error();
  EXPECT_EQ(Read(At("out")), "new");
  EXPECT_EQ(Names(), std::vector<std::string>{"out"});
}

TEST_F(AtomicFileTest, ANewFileGetsThePermissionsFopenWouldGive) {
  const mode_t mask = umask(027);
  EXPECT_TRUE(ReplaceFileContent(At("new"), "bytes"));
  umask(mask);
  EXPECT_EQ(StatusOf(At("new")).st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), std::vector<std::string>{"new"});
}

// The output is replaced, not rewritten: another name of the old file still shows the old bytes.
TEST_F(AtomicFileTest, HardLinksToTheOutputKeepTheOldContent) {
  Write(At("out"), "old");
  ASSERT_EQ(link(At("out").c_str(), At("other-name").c_str()), 0);
  EXPECT_TRUE(ReplaceFileContent(At("out"), "new"));
  EXPECT_EQ(Read(At("out")), "new");
  EXPECT_EQ(Read(At("other-name")), "old");
  EXPECT_EQ(Names(), (std::vector<std::string>{"other-name", "out"}));
}

// Who replaces whose file: the new file's owner, group and mode, and the state of the folder.
TEST_F(AtomicFileTest, ReplacingAnotherUsersFileKeepsWhatItWasOrDropsTheSetIdBits) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "files of another owner need root";
  }
  ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
  const struct {
    const char *name;
    bool asRoot;
    mode_t mode;
    uid_t newOwner;
    gid_t newGroup;
    mode_t newMode;
  } cases[] = {
      {"RootKeepsOwnerGroupAndMode", true, 06754, kOwner, kGroup, 06754},
      {"RootKeepsAPlainMode", true, 0640, kOwner, kGroup, 0640},
      {"AnotherUserGetsTheFileWithoutSetIdBits", false, 06777, kOtherUser, kOtherUser, 0777},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Write(At("out"), "old");
    ASSERT_EQ(chown(At("out").c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(chmod(At("out").c_str(), c.mode), 0);
    const Replacement replacement = c.asRoot ? Replacement{ReplaceFileContent(At("out"), "new"), ""}
                                             : ReplaceAs(kOtherUser, At("out"), "new");
    EXPECT_TRUE(replacement.replaced) << replacement.error;
    const struct stat status = StatusOf(At("out"));
    EXPECT_EQ(status.st_uid, c.newOwner);
    EXPECT_EQ(status.st_gid, c.newGroup);
    EXPECT_EQ(status.st_mode & 07777, c.newMode);
    EXPECT_EQ(Read(At("out")), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{"out"});
  }
}

// Replacing needs the folder: a writable file in a folder its user cannot write to is refused.
TEST_F(AtomicFileTest, AWritableFileInAReadOnlyFolderIsRefused) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "root writes any folder; the case needs another user, made by root";
  }
  Write(At("out"), "old");
  ASSERT_EQ(chmod(At("out").c_str(), 0666), 0);
  ASSERT_EQ(chmod(folder_.c_str(), 0555), 0);
  const Replacement replacement = ReplaceAs(kOtherUser, At("out"), "new");
  ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
  EXPECT_FALSE(replacement.replaced);
  EXPECT_EQ(replacement.error, "cannot create a temporary file beside it: Permission denied");
  EXPECT_EQ(Read(At("out")), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"out"});
}

} // namespace
