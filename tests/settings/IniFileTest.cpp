// The profile functions on real files: lookups, truncation, and writes that change one value and
// keep every other byte.

#include "settings/IniFile.h"
#include "settings/ProfileApi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gives a test its own folder with one profile path in it. The file does not exist until WriteFile
// or a write function makes it, and a test can compare the whole folder listing.
class IniFileTest : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X's in place, so the pattern has to be a
    // writable string that ends in them.
    std::string pattern = (fs::temp_directory_path() / "ini-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "tool.ini").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The stream is a temporary that closes at the end of the statement, so the bytes are in the
  // file before a profile function opens it.
  void WriteFile(const std::string &content) const {
    std::ofstream(path_, std::ios::binary) << content;
  }
  std::string ReadFile() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The fallback is "default", so that result stands for a miss. The buffer starts full of 'X' and
  // holds no zero, so the terminator found afterwards is the one the call wrote. size has to be at
  // least 1.
  std::string Get(const char *section, const char *key, uint32_t size = 128) const {
    std::vector<char> buffer(size, 'X');
    const uint32_t copied =
        GetPrivateProfileStringA(section, key, "default", buffer.data(), size, path_.c_str());
    // The result counts characters without the terminator: "0123456789" with size 5 leaves "0123"
    // and a count of 4.
    EXPECT_EQ(copied, std::char_traits<char>::length(buffer.data()));
    return buffer.data();
  }
  int Put(const char *section, const char *key, const char *value) const {
    return WritePrivateProfileStringA(section, key, value, path_.c_str());
  }
  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  fs::path dir_;
  std::string path_;
};

// An expected "default" means the entry was not found; an expected empty string means it was found
// with nothing after the '='.
struct LookupCase {
  const char *what;
  std::optional<std::string> file; // nothing: no file at all
  const char *section;
  const char *key;
  std::string expected;
};

TEST_F(IniFileTest, LooksValuesUpOrGivesTheDefault) {
  // Sections of the same name are searched on: Left=3 is found in the second one although the
  // first [Window] has no Left. Of two equal keys in one section the first wins.
  const LookupCase cases[] = {
      {"missing file", std::nullopt, "Window", "Left", "default"},
      {"missing section", "[Other]\nLeft=5\n", "Window", "Left", "default"},
      {"missing key", "[Window]\nTop=5\n", "Window", "Left", "default"},
      {"key of another section", "[Other]\nLeft=1\n[Window]\nTop=2\n", "Window", "Left", "default"},
      {"entry before any section", "Left=1\n[Window]\n", "Window", "Left", "default"},
      {"commented out", "[Window]\n;Left=9\n", "Window", "Left", "default"},
      {"value kept as text", "[Window]\nLeft=120abc\n", "Window", "Left", "120abc"},
      {"empty value", "[Window]\nLeft=\n", "Window", "Left", ""},
      {"names in any case", "[wINDOW]\nlEFT=7\n", "Window", "LEFT", "7"},
      {"blanks around names and value", " [ Window ] \n\t Left \t=  7 8 \t\n", "Window", "Left",
       "7 8"},
      {"CRLF line ends", "[Window]\r\nLeft=7\r\nTop=8\r\n", "Window", "Left", "7"},
      {"no final line feed", "[Window]\nLeft=7", "Window", "Left", "7"},
      {"carriage return ending the text", "[Window]\nLeft=7\r", "Window", "Left", "7"},
      {"first of two entries", "[Window]\nLeft=1\nLeft=2\n", "Window", "Left", "1"},
      {"second section of the same name", "[Window]\nTop=1\n[Other]\n[window]\nLeft=3\n", "Window",
       "Left", "3"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the file of the case before would answer a case that has none. Removing a path
    // that does not exist is no error.
    fs::remove(path_);
    if (c.file) {
      WriteFile(*c.file);
    }
    EXPECT_EQ(Get(c.section, c.key), c.expected);
  }
}

TEST_F(IniFileTest, CopiesAtMostSizeMinusOneCharacters) {
  WriteFile("[Window]\nText=0123456789\n");
  // The size includes the terminator, so 11 is the smallest that holds all ten digits, 10 loses
  // the last one, and 1 leaves room for the terminator alone.
  const struct {
    uint32_t size;
    std::string expected;
  } cases[] = {{5, "0123"}, {1, ""}, {10, "012345678"}, {11, "0123456789"}, {64, "0123456789"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.size);
    EXPECT_EQ(Get("Window", "Text", c.size), c.expected);
  }
  // The default is cut the same way.
  EXPECT_EQ(Get("Window", "Missing", 4), "def");
}

TEST_F(IniFileTest, WritingToNoFileCreatesBothSectionsWithFourKeysEach) {
  const char *keys[] = {"Left", "Top", "Right", "Bottom"};
  const char *values[] = {"10", "20", "310", "220"};
  // The first of the eight calls creates the file; the fifth finds no [SettingWindow] and appends
  // it after an empty line.
  for (const char *section : {"Window", "SettingWindow"}) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Put(section, keys[i], values[i]), 1);
    }
  }
  EXPECT_EQ(ReadFile(), "[Window]\nLeft=10\nTop=20\nRight=310\nBottom=220\n"
                        "\n"
                        "[SettingWindow]\nLeft=10\nTop=20\nRight=310\nBottom=220\n");
  EXPECT_EQ(Get("SettingWindow", "Bottom"), "220");
}

struct ChangeCase {
  const char *what;
  std::string before;
  const char *section;
  const char *key;
  const char *value;
  std::string after;
};

TEST_F(IniFileTest, AWriteChangesOneValueAndKeepsEveryOtherByte) {
  // A semicolon starts a comment at the start of a line, not after a value. The text behind 15
  // therefore belongs to the value and goes with it when Left becomes -3, while the blanks before
  // the value stay.
  const std::string odd = "; profile of the tool\n"
                          "\n"
                          "[Window]\n"
                          "  Left =   15   ; not a comment here\n"
                          "Top=\t25\n"
                          "\n"
                          "; the settings window\n"
                          "[ SettingWindow ]\n"
                          "Left=1\n";
  // A new key goes directly after the section's last entry, or after its header if it has none, so
  // the empty line before the next section stays where it was. New lines take the file's own line
  // ends, and an unfinished last line is ended first: "[A]\nx=1" becomes "[A]\nx=1\ny=2\n".
  const ChangeCase cases[] = {
      {"value replaced, blanks and other lines kept", odd, "Window", "Left", "-3",
       "; profile of the tool\n\n[Window]\n  Left =   -3\n"
       "Top=\t25\n\n; the settings window\n[ SettingWindow ]\nLeft=1\n"},
      {"longer value in a CRLF file", "[A]\r\nx=1\r\ny=2\r\n", "A", "x", "12345",
       "[A]\r\nx=12345\r\ny=2\r\n"},
      {"names matched in any case, spelling kept", "[WINDOW]\nLEFT=1\n", "window", "left", "2",
       "[WINDOW]\nLEFT=2\n"},
      {"key added after the last entry of its section", odd, "Window", "Right", "99",
       "; profile of the tool\n\n[Window]\n  Left =   15   ; not a comment here\n"
       "Top=\t25\nRight=99\n\n; the settings window\n[ SettingWindow ]\nLeft=1\n"},
      {"key added to a section without entries", "[A]\n\n[B]\nx=1\n", "A", "y", "2",
       "[A]\ny=2\n\n[B]\nx=1\n"},
      {"key added in CRLF style", "[A]\r\nx=1\r\n\r\n[B]\r\n", "A", "y", "2",
       "[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\n"},
      {"key added after a last line without line feed", "[A]\nx=1", "A", "y", "2",
       "[A]\nx=1\ny=2\n"},
      {"section appended at the end", odd, "Other", "Left", "4", odd + "\n[Other]\nLeft=4\n"},
      {"section appended after a last line without line feed", "[A]\nx=1", "B", "y", "2",
       "[A]\nx=1\n\n[B]\ny=2\n"},
      {"line feed added to a carriage return ending the text", "[A]\r\nx=1\r", "A", "y", "2",
       "[A]\r\nx=1\r\ny=2\r\n"},
      {"section appended in CRLF style", "[A]\r\nx=1\r\n", "B", "y", "2",
       "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"},
      {"empty value replaced", "[A]\nx=\ny=1\n", "A", "x", "5", "[A]\nx=5\ny=1\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(c.before);
    EXPECT_EQ(Put(c.section, c.key, c.value), 1);
    EXPECT_EQ(ReadFile(), c.after);
    EXPECT_EQ(Get(c.section, c.key), c.value);
  }
}

TEST_F(IniFileTest, AFailedWriteLeavesTheFileAsItWas) {
  const std::string before = "[Window]\nLeft=15\n";
  WriteFile(before);
  // The folder stays writable, so the system would not stop a write that renames a new file over
  // this one. The call still has to return 0.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(Put("Window", "Left", "20"), 0);
  EXPECT_EQ(ReadFile(), before);

  // With the file writable again, the refusals below can come only from the arguments.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
  // These texts would not read back as the same entry: a line break or ']' ends the section name
  // early, '=' splits the key, outer blanks are trimmed on lookup, and a key starting with ';' or
  // '[' turns its line into a comment or a header.
  const char *unwritable[][3] = {{"Win\ndow", "Left", "1"}, {"Win]dow", "Left", "1"},
                                 {"Window", "Le=ft", "1"},  {"Window", "Left", "1\r\n[Other]"},
                                 {" Window", "Left", "1"},  {"Window", "Left\t", "1"},
                                 {"Window", ";Left", "1"},  {"Window", "[Left]", "1"}};
  for (const auto &args : unwritable) {
    EXPECT_EQ(Put(args[0], args[1], args[2]), 0);
  }
  EXPECT_EQ(ReadFile(), before);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"tool.ini"});
}

TEST_F(IniFileTest, AWriteIntoAMissingFolderFails) {
  const std::string inMissingFolder = (dir_ / "missing" / "tool.ini").string();
  EXPECT_EQ(WritePrivateProfileStringA("Window", "Left", "1", inMissingFolder.c_str()), 0);
  EXPECT_FALSE(fs::exists(inMissingFolder));
}

TEST_F(IniFileTest, AWriteKeepsPermissionsAndLinksAndLeavesNoTemporaryFile) {
  WriteFile("[Window]\nLeft=15\n");
  // The group's read right differs from the 0600 mode that mkstemp gives, so a replacement file
  // that did not take over the mode would show.
  fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const std::string link = (dir_ / "link.ini").string();
  fs::create_symlink(path_, link);

  // Renaming a new file onto the link's own path would turn the link into a plain file and leave
  // tool.ini at 15.
  EXPECT_EQ(WritePrivateProfileStringA("Window", "Left", "16", link.c_str()), 1);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(), "[Window]\nLeft=16\n");
  EXPECT_EQ(fs::status(path_).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A directory iterator gives names in no fixed order.
  auto entries = FolderEntries();
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"link.ini", "tool.ini"}));
}

// Each change of the file is synced to the disk: several values go in one change, and values the
// file already holds cause none (the file keeps its inode and time stamp).
TEST_F(IniFileTest, ValuesGoInOneChangeAndAnUnchangedFileIsNotWritten) {
  WriteFile("; kept\n[Window]\nLeft=1\n");
  const auto entries = std::vector<ini::Entry>{{"Left", "5"}, {"Top", "6"}};
  ASSERT_TRUE(ini::WriteValues(path_.c_str(), "Window", entries));
  EXPECT_EQ(ReadFile(), "; kept\n[Window]\nLeft=5\nTop=6\n");

  // A replacement file would show as another inode, a write in place as another time stamp.
  struct stat before {};
  ASSERT_EQ(stat(path_.c_str(), &before), 0);
  EXPECT_TRUE(ini::WriteValues(path_.c_str(), "window", {{"left", "5"}, {"TOP", "6"}}));
  EXPECT_EQ(WritePrivateProfileStringA("Window", "Top", "6", path_.c_str()), 1);
  struct stat after {};
  ASSERT_EQ(stat(path_.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

  // One value that cannot be written stops the whole change.
  EXPECT_FALSE(ini::WriteValues(path_.c_str(), "Window", {{"Left", "7"}, {"Top", "8\n"}}));
  // Left=7 could be written and comes first in the list, yet Left is still 5: the list has to be
  // checked as a whole before the file changes.
  EXPECT_EQ(ReadFile(), "; kept\n[Window]\nLeft=5\nTop=6\n");
}

} // namespace
