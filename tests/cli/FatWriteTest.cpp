// Every writing command on a FAT file system, as on an SD card or a USB stick: it keeps no owners
// or permissions (fchmod fails), has no unnamed files, and still renames over a file. A new output
// and a replaced one are written whole, and a write stopped by the user leaves the old file and
// no temporary. The file system is an image made with mkfs.vfat and mounted through fusefat.
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const std::string kOld = "the file the card held before\n";

std::string Quoted(const std::string &text) { return "'" + text + "'"; }

bool Succeeds(const std::string &command) { return std::system(command.c_str()) == 0; }

// A FAT file system of 32 MB mounted in a fresh folder for the whole suite; why not, when it
// cannot be.
class FatFileSystem {
public:
  FatFileSystem() {
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
      skipReason_ = "no /dev/fuse: FUSE is unavailable here";
      return;
    }
    if (!Succeeds("command -v mkfs.vfat fusefat fusermount >/dev/null 2>&1")) {
      skipReason_ = "mkfs.vfat, fusefat or fusermount is missing (dosfstools, fusefat)";
      return;
    }
    const std::string image = folder_ / "card.img";
    mountPoint_ = folder_ / "card";
    if (!Succeeds("truncate -s 32M " + Quoted(image) + " && mkfs.vfat -F 16 " + Quoted(image) +
                  " >/dev/null && mkdir " + Quoted(mountPoint_)) ||
        !Succeeds("fusefat -o rw+ " + Quoted(image) + " " + Quoted(mountPoint_) +
                  " >/dev/null 2>&1")) {
      skipReason_ = "fusefat cannot mount a FAT image here";
      return;
    }
    mounted_ = true;
  }
  ~FatFileSystem() {
    if (mounted_) {
      Succeeds("fusermount -u " + Quoted(mountPoint_));
    }
  }
  FatFileSystem(const FatFileSystem &) = delete;
  FatFileSystem &operator=(const FatFileSystem &) = delete;

  bool Mounted() const { return mounted_; }
  const std::string &SkipReason() const { return skipReason_; }
  // A fresh empty folder on the card for one case.
  std::string NewFolder(const std::string &name) const {
    const std::string path = mountPoint_ + "/" + name;
    Succeeds("rm -rf " + Quoted(path) + " && mkdir " + Quoted(path));
    return path;
  }

private:
  TempFolder folder_;
  std::string mountPoint_;
  bool mounted_ = false;
  std::string skipReason_;
};

FatFileSystem *gCard = nullptr;

class FatWriteTest : public testing::Test {
protected:
  static void SetUpTestSuite() { gCard = new FatFileSystem; }
  static void TearDownTestSuite() {
    delete gCard;
    gCard = nullptr;
  }
  void SetUp() override {
    if (!gCard->Mounted()) {
      GTEST_SKIP() << gCard->SkipReason();
    }
  }
};

std::vector<std::string> NamesIn(const std::string &folder) {
  std::vector<std::string> names;
  if (DIR *listing = opendir(folder.c_str())) {
    while (const dirent *entry = readdir(listing)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") {
        names.push_back(name);
      }
    }
    closedir(listing);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A writing command; OUT stands for its output's path, which ends in `ending`.
struct WritingCommand {
  const char *name;
  std::string ending;
  std::vector<std::string> args;
};

std::vector<WritingCommand> WritingCommands() {
  const std::string kanji = TestFontPath("shnmk12.bdf");
  const std::string half = TestFontPath("shnm6x12r.bdf");
  const std::string text = CliDataPath("jis0208-sample.txt");
  return {
      {"header", ".h", {"header", half, "OUT"}},
      {"binary", ".bin", {"binary", kanji, "OUT"}},
      {"table", ".bin", {"table", "--builtin", "OUT"}},
      {"sheet", ".png", {"sheet", half, "OUT"}},
      {"subset", ".h", {"subset", "--font", kanji, "--font", half, text, "OUT"}},
      {"render", ".png", {"render", "--font", kanji, "--font", half, "温度 23", "OUT"}},
      {"image", ".img", {"image", "--font", kanji, "--font", half, "OUT"}},
  };
}

std::vector<std::string> WithOutput(std::vector<std::string> args, const std::string &output) {
  for (std::string &arg : args) {
    if (arg == "OUT") {
      arg = output;
    }
  }
  return args;
}

// Each command writes to the card what it writes to a local folder, to a new file and over an
// old one, and leaves nothing else behind.
TEST_F(FatWriteTest, EveryWritingCommandWritesNewAndReplacedFilesWhole) {
  int cases = 0;
  for (const WritingCommand &command : WritingCommands()) {
    SCOPED_TRACE(command.name);
    TempFolder local;
    const std::string name = "out" + command.ending;
    const CliResult expected = RunCli(WithOutput(command.args, local / name), local.Path());
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
    const std::string bytes = ReadFileBytes(local / name);
    ASSERT_FALSE(bytes.empty());
    for (const bool replacing : {false, true}) {
      SCOPED_TRACE(replacing ? "replacing a file" : "a new file");
      const std::string folder = gCard->NewFolder(command.name);
      if (replacing) {
        WriteFileBytes(folder + "/" + name, kOld);
      }
      const CliResult result = RunCli(WithOutput(command.args, folder + "/" + name), local.Path());
      EXPECT_EQ(result.exitCode, 0) << result.err;
      EXPECT_EQ(result.err, "");
      EXPECT_TRUE(ReadFileBytes(folder + "/" + name) == bytes) << "the card's file differs";
      EXPECT_EQ(NamesIn(folder), std::vector<std::string>{name});
      ++cases;
    }
  }
  EXPECT_EQ(cases, 14);
}

// Whether the process has a file open in folder: the output it is writing.
bool WritesInto(pid_t process, const std::string &folder) {
  const std::string fds = "/proc/" + std::to_string(process) + "/fd";
  for (const std::string &name : NamesIn(fds)) {
    char target[4096];
    const ssize_t length = readlink((fds + "/" + name).c_str(), target, sizeof target - 1);
    if (length > 0 &&
        std::string(target, static_cast<std::size_t>(length)).rfind(folder + "/", 0) == 0) {
      return true;
    }
  }
  return false;
}

// Without unnamed files the temporary has a name on the card; the signals a user sends remove it.
TEST_F(FatWriteTest, AnInterruptedWriteLeavesTheOldFileAndNoTemporary) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    TempFolder local; // the working folder, off the card
    const std::string folder = gCard->NewFolder("stopped");
    WriteFileBytes(folder + "/screen.png", kOld);
    // A picture of 65536 × 65536 pixels takes many seconds to write.
    const pid_t render = StartCli({"render", "--font", TestFontPath("shnmk12.bdf"), "--display",
                                   "4096x4096", "--scale", "16", "亜", folder + "/screen.png"},
                                  local.Path());
    ASSERT_GT(render, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!WritesInto(render, folder) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(WritesInto(render, folder)) << "the render never began its output";

    kill(render, signal);
    int status = 0;
    ASSERT_EQ(waitpid(render, &status, 0), render);

    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"screen.png"});
    EXPECT_EQ(ReadFileBytes(folder + "/screen.png"), kOld);
  }
}

} // namespace
