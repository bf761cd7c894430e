// The ZIP writer, read back by Debian's unzip: every file whole under its path, the folders on
// the paths as entries of their own, and the same bytes for the same files.
#include "sketch/ZipArchive.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Returns what the command prints to standard output, or an empty string if it cannot be started.
// Error output is included only if the command redirects it.
std::string CommandOutput(const std::string &command) {
  std::string output;
  if (FILE *pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
      output.append(buffer, n);
    }
    pclose(pipe);
  }
  return output;
}

TEST(ZipArchive, UnzipTakesEveryFileWholeUnderItsFolders) {
  std::string binary;
  // 7 and 256 share no factor, so each run of 256 bytes holds all byte values, zero included. The
  // length of 70000 does not fit in 16 bits.
  for (int i = 0; i < 70000; ++i) {
    binary += static_cast<char>(i * 7 % 256);
  }
  const FolderFiles files = {{"Sketch/Sketch.ino", "void setup() {}\nvoid loop() {}\n"},
                             {"Sketch/jp_font.h", "/* 日本語 */\n"},
                             {"Sketch/data/empty.txt", ""},
                             {"Sketch/data/bytes.bin", binary}};
  TempFolder folder;
  const std::string zip = ZipArchive(files);
  WriteFileBytes(folder / "sketch.zip", zip);
  ASSERT_EQ(std::system(("unzip -tq " + folder / "sketch.zip" + " >/dev/null").c_str()), 0);
  // A folder is listed once, before the first file in it.
  EXPECT_EQ(CommandOutput("zipinfo -1 " + folder / "sketch.zip"),
            "Sketch/\nSketch/Sketch.ino\nSketch/jp_font.h\nSketch/data/\nSketch/data/empty.txt\n"
            "Sketch/data/bytes.bin\n");
  ASSERT_EQ(std::system(("unzip -q " + folder / "sketch.zip" + " -d " + folder / "out").c_str()),
            0);
  for (const FolderFile &file : files) {
    EXPECT_EQ(ReadFileBytes(folder / "out/" + file.name), file.bytes) << file.name;
  }
  EXPECT_EQ(ZipArchive(files), zip);
}

TEST(ZipArchive, NoFilesIsAnEmptyArchive) {
  TempFolder folder;
  WriteFileBytes(folder / "empty.zip", ZipArchive({}));
  // An empty ZIP file is just its end-of-central-directory record, 22 bytes without a comment.
  EXPECT_EQ(ReadFileBytes(folder / "empty.zip").size(), 22u);
  // The redirection catches the message whichever stream zipinfo uses.
  EXPECT_EQ(CommandOutput("zipinfo -1 " + folder / "empty.zip" + " 2>&1"), "Empty zipfile.\n");
}

} // namespace
