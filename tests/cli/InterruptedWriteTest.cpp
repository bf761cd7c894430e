// A write the user stops, by Ctrl-C, kill, a closed terminal or kill -9: the output is as it was
// and the folder holds nothing more, because the new bytes have no name while they are written.
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <dirent.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const std::string kPrecious = "bytes that must survive\n";

// Whether the process has a file open in folder: the output it is writing.
bool WritesInto(pid_t process, const std::string &folder) {
  const std::string fds = "/proc/" + std::to_string(process) + "/fd";
  DIR *listing = opendir(fds.c_str());
  if (listing == nullptr) {
    return false;
  }
  bool writing = false;
  while (const dirent *entry = readdir(listing)) {
    char target[4096];
    const ssize_t length = readlink((fds + "/" + entry->d_name).c_str(), target, sizeof target - 1);
    writing = writing ||
              (length > 0 &&
               std::string(target, static_cast<std::size_t>(length)).rfind(folder + "/", 0) == 0);
  }
  closedir(listing);
  return writing;
}

TEST(InterruptedWrite, LeavesTheOutputAsItWasAndNoTemporary) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
    SCOPED_TRACE(strsignal(signal));
    TempFolder folder;
    WriteFileBytes(folder / "screen.png", kPrecious);
    const std::vector<std::string> before = folder.Names();
    // A picture of 65536 × 65536 pixels takes many seconds to write.
    const pid_t render = StartCli({"render", "--font", TestFontPath("shnmk12.bdf"), "--display",
                                   "4096x4096", "--scale", "16", "亜", "screen.png"},
                                  folder.Path());
    ASSERT_GT(render, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!WritesInto(render, folder.Path()) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const bool writing = WritesInto(render, folder.Path());
    EXPECT_TRUE(writing) << "the render never began its output";
    EXPECT_EQ(folder.Names(), before) << "a named file while the output is written";

    kill(render, signal);
    int status = 0;
    ASSERT_EQ(waitpid(render, &status, 0), render);

    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(folder.Names(), before);
    EXPECT_EQ(ReadFileBytes(folder / "screen.png"), kPrecious);
  }
}

} // namespace
