// Every input is read once: a font or a mapping text may come through a pipe, and a glyph is the
// same in every command whichever reading of the font gave it.
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Standard input from a pipe that a helper process fills with the file's bytes, as `cat FILE |`
// gives it.
std::function<void()> InputPipedFrom(const std::string &path) {
  return [path] {
    int ends[2];
    if (pipe(ends) != 0) {
      _exit(125);
    }
    if (fork() == 0) {
      close(ends[0]);
      const int file = open(path.c_str(), O_RDONLY);
      char buffer[65536];
      ssize_t got = 0;
      while (file >= 0 && (got = read(file, buffer, sizeof buffer)) > 0) {
        if (write(ends[1], buffer, static_cast<std::size_t>(got)) != got) {
          break;
        }
      }
      _exit(0);
    }
    close(ends[1]);
    dup2(ends[0], STDIN_FILENO);
    close(ends[0]);
  };
}

std::string Replaced(std::string text, const std::string &from, const std::string &to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

// Through a pipe, `-` or /dev/stdin, info says what it says of the file by name, each message
// once; a font refused through a pipe is refused with its messages once.
TEST(CliReadingTest, FontsComeThroughAPipe) {
  TempFolder folder;
  for (const char *font :
       {"shnmk12.bdf", "shnm6x12r.bdf", "b16.bdf", "shnmk16.bdf", "knmzn12x.bdf"}) {
    const std::string path = TestFontPath(font);
    const CliResult byName = RunCli({"info", path}, folder.Path());
    ASSERT_EQ(byName.exitCode, 0) << byName.err;
    for (const char *input : {"-", "/dev/stdin"}) {
      SCOPED_TRACE(std::string(font) + " as " + input);
      const CliResult piped = RunCli({"info", input}, folder.Path(), InputPipedFrom(path));
      EXPECT_EQ(piped.exitCode, 0) << piped.err;
      EXPECT_EQ(piped.out, Replaced(byName.out, path, input));
      EXPECT_EQ(piped.err, Replaced(byName.err, path, input));
    }
  }
  const CliResult refused =
      RunCli({"header", "-", "out.h"}, folder.Path(), InputPipedFrom(TestFontPath("shnmk16.bdf")));
  EXPECT_EQ(refused.exitCode, 1);
  const std::vector<std::string> lines = Lines(refused.err);
  ASSERT_EQ(lines.size(), 2u) << refused.err;
  EXPECT_NE(lines[0], lines[1]);
  EXPECT_EQ(lines[1], "fontrel-cli: -: エラー: 12x12 / 6x12 等幅フォントではありません");
}

TEST(CliReadingTest, MappingTextComesThroughAPipe) {
  TempFolder folder;
  const std::string text = "0x8140\t0x2121\t0x3000\t# IDEOGRAPHIC SPACE\n";
  WriteFileBytes(folder / "map.txt", text);
  const CliResult byName = RunCli({"table", "map.txt", "byname.bin"}, folder.Path());
  ASSERT_EQ(byName.exitCode, 0) << byName.err;
  const CliResult piped =
      RunCli({"table", "-", "piped.bin"}, folder.Path(), InputPipedFrom(folder / "map.txt"));
  ASSERT_EQ(piped.exitCode, 0) << piped.err;
  EXPECT_TRUE(ReadFileBytes(folder / "piped.bin") == ReadFileBytes(folder / "byname.bin"));
}

// A half-width glyph whose rows set the two bits past its 6 columns: every command shows and
// writes the same under either reading of its codes.
TEST(CliReadingTest, GlyphWithInkPastItsWidthIsTheSameUnderBothReadings) {
  TempFolder folder;
  std::string font = "STARTFONT 2.1\nCHARSET_REGISTRY \"JISX0201.1976\"\nCHARS 2\n";
  for (const char *name : {"41", "42"}) {
    font += std::string("STARTCHAR ") + name + "\nENCODING " +
            std::to_string(std::stoi(name, nullptr, 16)) + "\nBBX 6 12 0 -2\nBITMAP\n";
    for (int row = 0; row < 12; ++row) {
      font += "FF\n";
    }
    font += "ENDCHAR\n";
  }
  font += "ENDFONT\n";
  WriteFileBytes(folder / "ff.bdf", font);
  WriteFileBytes(folder / "text.txt", "AB\n");
  const std::vector<std::vector<std::string>> commands = {
      {"preview", "ff.bdf", "41"},
      {"info", "ff.bdf"},
      {"info", "--json", "ff.bdf"},
      {"sheet", "ff.bdf", "OUT.png"},
      {"header", "ff.bdf", "OUT.h"},
      {"subset", "--font", "ff.bdf", "text.txt", "OUT.h"},
      {"render", "--font", "ff.bdf", "AB", "OUT.bin"},
      {"render", "--font", "ff.bdf", "AB", "OUT.png"},
  };
  for (const std::vector<std::string> &command : commands) {
    std::string results[2];
    for (int reading = 0; reading < 2; ++reading) {
      std::vector<std::string> args = command;
      args.insert(args.end(), {"--codes", reading == 0 ? "name" : "encoding"});
      const CliResult result = RunCli(args, folder.Path());
      std::string written;
      for (const std::string &arg : command) {
        if (arg.rfind("OUT", 0) == 0) {
          written = ReadFileBytes(folder / arg);
        }
      }
      results[reading] = std::to_string(result.exitCode) + "\n" + result.out + written;
    }
    EXPECT_EQ(results[0], results[1]) << command[0];
  }
  // preview shows the cell as the window does, the ink past the width included; render draws the
  // glyph's own 6 columns.
  const CliResult preview = RunCli({"preview", "ff.bdf", "41"}, folder.Path());
  EXPECT_EQ(Lines(preview.out)[1], "########....");
  const CliResult panel =
      RunCli({"render", "--font", "ff.bdf", "--display", "16x16", "A", "-"}, folder.Path());
  EXPECT_EQ(Lines(panel.out)[0], "######..........");
}

} // namespace
