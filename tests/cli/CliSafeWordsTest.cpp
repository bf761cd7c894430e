// What the tool says and where it writes, whatever the user typed or the font holds: misspelt
// options named as such, names the library takes refused, control characters kept from the
// terminal, the system's reason for a failed write, and /dev/stdout taken for standard output.
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// "%name" is a real font.
std::vector<std::string> Resolved(const std::vector<std::string> &args) {
  std::vector<std::string> resolved;
  for (const std::string &arg : args) {
    resolved.push_back(arg.rfind('%', 0) == 0 ? TestFontPath(arg.substr(1)) : arg);
  }
  return resolved;
}

std::string FirstLine(const std::string &text) { return text.substr(0, text.find('\n')); }

struct MessageCase {
  std::vector<std::string> args;
  std::string message; // the first line on standard error
};

// A wrong command line: exit 2 with the message, and nothing written beside the one text file.
void ExpectUsageError(const MessageCase &c) {
  SCOPED_TRACE(c.args.front());
  TempFolder folder;
  WriteFileBytes(folder / "a.txt", "亜");
  const CliResult run = RunCli(Resolved(c.args), folder.Path());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(FirstLine(run.err), c.message);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"a.txt"});
}

// A misspelt option is named, whatever the command and wherever it stands; CLI11 alone would take
// its value for an operand and blame that.
TEST(CliSafeWords, EveryCommandNamesAnUnknownOption) {
  const MessageCase cases[] = {
      {{"render", "--font", "%shnmk12.bdf", "--scael", "2", "亜", "out.png"},
       "fontrel-cli: render: unknown option '--scael'; did you mean '--scale'?"},
      {{"header", "--nmae", "x", "%shnm6x12r.bdf", "out.h"},
       "fontrel-cli: header: unknown option '--nmae'; did you mean '--name'?"},
      {{"binary", "%shnmk12.bdf", "out.bin", "--strcit"},
       "fontrel-cli: binary: unknown option '--strcit'; did you mean '--strict'?"},
      {{"table", "--bultin", "out.bin"},
       "fontrel-cli: table: unknown option '--bultin'; did you mean '--builtin'?"},
      {{"preview", "--codse", "name", "%shnmk12.bdf", "3021"},
       "fontrel-cli: preview: unknown option '--codse'; did you mean '--codes'?"},
      {{"info", "--jsn", "%shnm6x12r.bdf"},
       "fontrel-cli: info: unknown option '--jsn'; did you mean '--json'?"},
      {{"sheet", "%shnm6x12r.bdf", "out.png", "--rnage=20-7e"},
       "fontrel-cli: sheet: unknown option '--rnage'; did you mean '--range'?"},
      {{"subset", "--font", "%shnmk12.bdf", "--msb-to", "a.txt", "out.h"},
       "fontrel-cli: subset: unknown option '--msb-to'; did you mean '--msb-top'?"},
      {{"render", "--font", "%shnmk12.bdf", "--colour", "red", "亜", "out.png"},
       "fontrel-cli: render: unknown option '--colour'"},
  };
  for (const MessageCase &c : cases) {
    ExpectUsageError(c);
  }
}

// A header named like the library's own names would redefine its macros or functions.
TEST(CliSafeWords, NamesTheLibraryTakesAreRefused) {
  const MessageCase cases[] = {
      {{"header", "--name", "FONTREL", "%shnm6x12r.bdf", "out.h"},
       "fontrel-cli: header: --name: 'FONTREL' is the Fontrel library's own (FONTREL_..., "
       "fontrel_...); choose another name"},
      {{"header", "--name", "fontrel_draw_glyph", "%shnm6x12r.bdf", "out.h"},
       "fontrel-cli: header: --name: 'fontrel_draw_glyph' is the Fontrel library's own "
       "(FONTREL_..., fontrel_...); choose another name"},
      {{"subset", "--font", "%shnmk12.bdf", "--name", "Fontrel_Jp", "a.txt", "out.h"},
       "fontrel-cli: subset: --name: 'Fontrel_Jp' is the Fontrel library's own (FONTREL_..., "
       "fontrel_...); choose another name"},
      // The name a subset takes from its output by default, in either case.
      {{"subset", "--font", "%shnmk12.bdf", "a.txt", "fontrel.h"},
       "fontrel-cli: subset: 'fontrel' is the Fontrel library's own (FONTREL_..., fontrel_...); "
       "give another with --name NAME"},
      {{"subset", "--font", "%shnmk12.bdf", "a.txt", "FONTREL.h"},
       "fontrel-cli: subset: 'FONTREL' is the Fontrel library's own (FONTREL_..., fontrel_...); "
       "give another with --name NAME"},
  };
  for (const MessageCase &c : cases) {
    ExpectUsageError(c);
  }
  TempFolder folder;
  const CliResult own =
      RunCli(Resolved({"header", "--name", "FONTRELAY", "%shnm6x12r.bdf", "out.h"}), folder.Path());
  EXPECT_EQ(own.exitCode, 0) << own.err; // a name that only begins alike is the user's
}

// A Unicode font with a glyph Fontrel leaves out, named by escape sequences: a title, a clear
// screen through the C1 control CSI.
const char kHostileNamesFont[] = "STARTFONT 2.1\n"
                                 "FONT -hostile\n"
                                 "SIZE 12 75 75\n"
                                 "FONTBOUNDINGBOX 12 12 0 -2\n"
                                 "STARTPROPERTIES 2\n"
                                 "CHARSET_REGISTRY \"ISO10646\"\n"
                                 "CHARSET_ENCODING \"1\"\n"
                                 "ENDPROPERTIES\n"
                                 "CHARS 2\n"
                                 "STARTCHAR \xE4\xBA\x9C\n"
                                 "ENCODING 20124\n"
                                 "DWIDTH 12 0\n"
                                 "BBX 12 12 0 -2\n"
                                 "BITMAP\n"
                                 "FFF0\nFFF0\nFFF0\nFFF0\nFFF0\nFFF0\n"
                                 "FFF0\nFFF0\nFFF0\nFFF0\nFFF0\nFFF0\n"
                                 "ENDCHAR\n"
                                 "STARTCHAR snow\x1B]0;owned\x07\xC2\x9B"
                                 "2J\n"
                                 "ENCODING -1\n"
                                 "DWIDTH 12 0\n"
                                 "BBX 12 12 0 -2\n"
                                 "BITMAP\n"
                                 "FFF0\nFFF0\nFFF0\nFFF0\nFFF0\nFFF0\n"
                                 "FFF0\nFFF0\nFFF0\nFFF0\nFFF0\nFFF0\n"
                                 "ENDCHAR\n"
                                 "ENDFONT\n";

bool HasControlBytes(const std::string &text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                    static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                    static_cast<unsigned char>(text[i + 1]) <= 0x9F;
    if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1) {
      return true;
    }
  }
  return false;
}

TEST(CliSafeWords, ControlCharactersReachNoTerminal) {
  TempFolder folder;
  WriteFileBytes(folder / "hostile.bdf", kHostileNamesFont);
  ASSERT_EQ(symlink(TestFontPath("shnmk16.bdf").c_str(), (folder / "k16\x1B[2J.bdf").c_str()), 0);
  const struct {
    std::vector<std::string> args;
    std::string expected; // in the output or on standard error
  } cases[] = {
      {{"info", "hostile.bdf"}, "snow\\x1B]0;owned\\x07\\xC2\\x9B2J"},
      {{"info", "k16\x1B[2J.bdf"}, "font: k16\\x1B[2J.bdf\n"}, // a font of another size
      {{"header", "bad\x1B[2J\xC2\x85\xFF.bdf", "out.h"},
       "fontrel-cli: bad\\x1B[2J\\xC2\\x85\\xFF.bdf: cannot open: No such file or directory"},
      {{"header", "フォント.bdf", "out.h"},
       "fontrel-cli: フォント.bdf: cannot open: No such file or directory"},
      {{"heder\x1B]0;x\x07", "a"}, "fontrel-cli: unknown command 'heder\\x1B]0;x\\x07'"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args.front());
    const CliResult run = RunCli(c.args, folder.Path());
    EXPECT_NE((run.out + run.err).find(c.expected), std::string::npos) << run.out << run.err;
    EXPECT_FALSE(HasControlBytes(run.out + run.err)) << run.out << run.err;
  }
}

// A write that fails says why, as the system tells it.
TEST(CliSafeWords, WriteErrorsCarryTheSystemsReason) {
  const MessageCase cases[] = {
      {{"sheet", "%shnm6x12r.bdf", "-"},
       "fontrel-cli: -: cannot write the PNG: No space left on device"},
      {{"render", "--font", "%shnmk12.bdf", "亜", "/dev/stdout"},
       "fontrel-cli: standard output: cannot write: No space left on device"},
      {{"header", "%shnm6x12r.bdf", "-"},
       "fontrel-cli: standard output: cannot write: No space left on device"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args.front());
    TempFolder folder;
    const CliResult run = RunCliWithOutputTo(Resolved(c.args), folder.Path(), "/dev/full");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(FirstLine(run.err), c.message);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});
  }
}

// Standard output by its device name, into a pipe, gives what "-" gives.
TEST(CliSafeWords, DevStdoutIntoAPipeIsStandardOutput) {
  for (const std::vector<std::string> &args : {std::vector<std::string>{"header", "%shnm6x12r.bdf"},
                                               {"render", "--font", "%shnmk12.bdf", "亜"}}) {
    SCOPED_TRACE(args.front());
    TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    std::string piped;
    for (const char *out : {"-", "/dev/stdout"}) {
      // Opened for reading first, so that the tool's end opens at once; the outputs fit the pipe.
      const int reader = open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
      ASSERT_GE(reader, 0);
      std::vector<std::string> full = args;
      full.emplace_back(out);
      const CliResult run = RunCliWithOutputTo(Resolved(full), folder.Path(), folder / "pipe");
      EXPECT_EQ(run.exitCode, 0) << out << ": " << run.err;
      std::string bytes;
      char buffer[4096];
      for (ssize_t got; (got = read(reader, buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<std::size_t>(got));
      }
      close(reader);
      EXPECT_FALSE(bytes.empty()) << out;
      if (piped.empty()) {
        piped = bytes;
      }
      EXPECT_EQ(bytes, piped) << out;
    }
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"pipe"});
  }
}

} // namespace
