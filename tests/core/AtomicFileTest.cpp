// The one way an output file is replaced: whole or not at all, through symbolic links, never over
// what is not a plain writable file.
#include "files/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder of its own, so Names() lists just what that test made and a
// leftover temporary shows up as an extra name.
class AtomicFileTest : public testing::Test {
protected:
  AtomicFileTest() {
    std::string pattern = (fs::temp_directory_path() / "fontrel-atomic-XXXXXX").string();
    // mkdtemp writes over the six X's, so it needs a buffer it may change; the pointer it returns
    // is into pattern, and folder_ copies the path before pattern goes away.
    folder_ = mkdtemp(pattern.data());
  }
  ~AtomicFileTest() override { fs::remove_all(folder_); }

  std::string At(const std::string &name) const { return (folder_ / name).string(); }
  static void Write(const std::string &path, const std::string &bytes) {
    // The unnamed stream is closed at the end of the statement, so the next call finds the bytes
    // in the file.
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
    // A directory is iterated in no set order; without the sort, comparing with a written list
    // would depend on the file system.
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
  // st_mode also holds the file type: a plain file's 0100640 becomes 0640 under the mask.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(Names(), std::vector<std::string>{"out"});
}

TEST_F(AtomicFileTest, WritesThroughASymbolicLink) {
  Write(At("real"), "old");
  // The target is relative to the link's folder, not the working directory, so it is the file
  // written above.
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
    // The block ends with no Commit, so destroying file must drop these bytes and leave the old
    // ones.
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
  // The link names itself, so following it can only end in the system's loop error.
  ASSERT_EQ(symlink("loop", At("loop").c_str()), 0);
  // Taken after the setup, so the same list after the seven refusals shows that nothing was added
  // to the folder or removed from it.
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

} // namespace
