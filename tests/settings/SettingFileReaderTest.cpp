// The parameter-file reader on whole files: what each table holds afterwards, the result, and the
// message with its line number.

#include "settings/SettingFileReader.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The reader's reports, kept instead of shown: these tests link no window system.
static std::vector<std::string> shownMessages;

// Handed to the reader as its report function. It copies the text, so the reader's buffer need not
// outlive the call.
void KeepMessage(const char *text) { shownMessages.push_back(text); }

namespace {

using IntTable = std::map<std::string, int32_t>;
using FloatTable = std::map<std::string, float>;
using TextTable = std::map<std::string, std::string>;

const std::string kWrongFileName = "SettingFileReader::Error : Wrong file name.";

std::string SyntaxError(int line) {
  return "SettingFileReader::Error : Syntax Error(line " + std::to_string(line) + ").";
}
// The text expected when a line has a separator but its name starts with no known type; an empty
// name, from a line that begins with a blank, counts as one.
std::string WrongInputData(int line) {
  return "SettingFileReader::Error : Wrong input data(line " + std::to_string(line) + ").";
}

// The fixture and its reader are new for each test, but the message list is a global that outlives
// them, so SetUp has to empty it.
class SettingFileReaderTest : public testing::Test {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "setting-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "parameters.txt").string();
    shownMessages.clear();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Overwrites the same file on each call and reads it with the same reader, so a second call
  // shows what a read does to the tables of the first. The stream is closed before Read opens the
  // path.
  int ReadText(const std::string &content) {
    std::ofstream(path_, std::ios::binary) << content;
    return reader_.Read(path_.c_str());
  }

  // The reports given so far.
  std::vector<std::string> Messages() const { return shownMessages; }

  fs::path dir_;
  std::string path_;
  SettingFileReader reader_{KeepMessage};
};

// The tables are compared after failures too: lines before the bad one stay in them, so a case
// with result -1 may still expect entries.
struct ReadCase {
  const char *what;
  std::string content;
  int result;
  std::optional<std::string> message;
  IntTable ints;
  FloatTable floats;
  TextTable texts;
};

std::vector<ReadCase> ReadCases() {
  const std::string piece(508, 'z'); // "sA " and these make one full 511-character read
  // An array line uses the integer stored under its plain name as the next index and then raises
  // it. After "iList 7", "aiList 1" stores iList7 = 1 and sets iList to 8; with no such integer
  // the index starts at 0. Float elements go to the float table, but their count stays in the
  // integer table: "afGain 0.25" gives fGain0 = 0.25 and fGain = 1. A count of 2147483647 still
  // names its element and then wraps to INT32_MIN.
  return {
      {"comment, empty line and one value of each type",
       "; sizes\n\niWidth 640\ndScale 1.5\nsTitle Hello  World\n",
       0,
       std::nullopt,
       {{"iWidth", 640}},
       {{"dScale", 1.5f}},
       {{"sTitle", "Hello  World"}}},
      {"value after further spaces", "iValue    42\n", 0, std::nullopt, {{"iValue", 42}}, {}, {}},
      {"name alone", "iWidth\n", -1, SyntaxError(0), {}, {}, {}},
      {"unknown type letter",
       "iA 1\niB 2\nxSize 4\n",
       -1,
       WrongInputData(2),
       {{"iA", 1}, {"iB", 2}},
       {},
       {}},
      {"no line feed at the end", "iWidth 640", 0, std::nullopt, {{"iWidth", 640}}, {}, {}},
      {"scalar and array share the count",
       "iList 7\naiList 1\n",
       0,
       std::nullopt,
       {{"iList", 8}, {"iList7", 1}},
       {},
       {}},
      {"integer and float arrays",
       "aiList 3\naiList 4\nafGain 0.25\n",
       0,
       std::nullopt,
       {{"iList0", 3}, {"iList1", 4}, {"iList", 2}, {"fGain", 1}},
       {{"fGain0", 0.25f}},
       {}},
      {"n and d arrays",
       "anCount 5\nadStep 1.5\nadStep -2\n",
       0,
       std::nullopt,
       {{"nCount", 1}, {"nCount0", 5}, {"dStep", 2}},
       {{"dStep0", 1.5f}, {"dStep1", -2.0f}},
       {}},
      {"numbers as atoi and atof read them",
       "nA 120abc\niB abc\nfC 2.5e1x\ndD -\n",
       0,
       std::nullopt,
       {{"nA", 120}, {"iB", 0}},
       {{"fC", 25.0f}, {"dD", 0.0f}},
       {}},
      {"nearest 32-bit float", "dTenth 0.1\n", 0, std::nullopt, {}, {{"dTenth", 0.1f}}, {}},
      {"a name again overwrites",
       "iA 1\niA 2\nsT x\nsT y\n",
       0,
       std::nullopt,
       {{"iA", 2}},
       {},
       {{"sT", "y"}}},
      {"tab separates, the rest is the value",
       "sPath\ta b\t c \n",
       0,
       std::nullopt,
       {},
       {},
       {{"sPath", "a b\t c "}}},
      {"CRLF reads as a line feed",
       "iA 1\r\nsT x y\r\n",
       0,
       std::nullopt,
       {{"iA", 1}},
       {},
       {{"sT", "x y"}}},
      {"empty value", "sEmpty \niZero \n", 0, std::nullopt, {{"iZero", 0}}, {}, {{"sEmpty", ""}}},
      {"comments and empty lines count",
       "; c\n\niA 1\nbad\n",
       -1,
       SyntaxError(3),
       {{"iA", 1}},
       {},
       {}},
      {"leading space gives an empty name",
       "iA 1\n iB 2\n",
       -1,
       WrongInputData(1),
       {{"iA", 1}},
       {},
       {}},
      {"comment must start in the first column", "\t; note\n", -1, WrongInputData(0), {}, {}, {}},
      {"array of another type", "axList 1\n", -1, WrongInputData(0), {}, {}, {}},
      {"array without type", "a 1\n", -1, WrongInputData(0), {}, {}, {}},
      {"text array does not exist", "asList x\n", -1, WrongInputData(0), {}, {}, {}},
      {"long line read in pieces of 511",
       "sA " + piece + "iX 5\nbad\n",
       -1,
       SyntaxError(2),
       {{"iX", 5}},
       {},
       {{"sA", piece}}},
      {"count at the top of the range wraps",
       "iL 2147483647\naiL 5\n",
       0,
       std::nullopt,
       {{"iL", INT32_MIN}, {"iL2147483647", 5}},
       {},
       {}},
  };
}

TEST_F(SettingFileReaderTest, ReadsWholeFilesIntoTheTables) {
  for (const auto &c : ReadCases()) {
    SCOPED_TRACE(c.what);
    shownMessages.clear();
    // A fresh reader keeps the entries of one case out of the next, which matters if a read fails
    // before it empties the tables.
    reader_ = SettingFileReader(KeepMessage);
    EXPECT_EQ(ReadText(c.content), c.result);
    // Compares the whole list, so a second report for one failure would fail the case as well.
    EXPECT_EQ(Messages(),
              c.message ? std::vector<std::string>{*c.message} : std::vector<std::string>{});
    EXPECT_EQ(reader_.IntTable(), c.ints);
    EXPECT_EQ(reader_.FloatTable(), c.floats);
    EXPECT_EQ(reader_.TextTable(), c.texts);
  }
}

TEST_F(SettingFileReaderTest, ASuccessfulReadReplacesEverything) {
  // One entry of each type, because the second file has only an integer: fOld and sOld can
  // disappear only if the read empties tables it does not fill.
  ASSERT_EQ(ReadText("iOld 1\nfOld 1\nsOld x\n"), 0);
  ASSERT_EQ(ReadText("iNew 2\n"), 0);
  EXPECT_EQ(reader_.IntTable(), (IntTable{{"iNew", 2}}));
  EXPECT_TRUE(reader_.FloatTable().empty());
  EXPECT_TRUE(reader_.TextTable().empty());
}

TEST_F(SettingFileReaderTest, AFileThatCannotBeOpenedLeavesTheTablesAsTheyWere) {
  ASSERT_EQ(ReadText("iWidth 640\ndScale 1.5\nsTitle Hello\n"), 0);
  const std::string missing = (dir_ / "missing.txt").string();
  // On Linux a folder can be opened for reading and only the read itself fails. The folder case
  // therefore needs the reader to notice it before the tables are emptied.
  for (const std::string &name : {missing, dir_.string()}) {
    SCOPED_TRACE(name);
    shownMessages.clear();
    EXPECT_EQ(reader_.Read(name.c_str()), -1);
    EXPECT_EQ(Messages(), std::vector<std::string>{kWrongFileName});
    EXPECT_EQ(reader_.IntTable(), (IntTable{{"iWidth", 640}}));
    EXPECT_EQ(reader_.FloatTable(), (FloatTable{{"dScale", 1.5f}}));
    EXPECT_EQ(reader_.TextTable(), (TextTable{{"sTitle", "Hello"}}));
  }
}

TEST_F(SettingFileReaderTest, AReadErrorIsNoSuccess) {
  ASSERT_EQ(ReadText("iWidth 640\n"), 0);
  // This process's memory opens like a file, but reading it at offset 0 fails: the first page is
  // never mapped. The file did open, so the tables were emptied.
  EXPECT_EQ(reader_.Read("/proc/self/mem"), -1);
  // The report is the same as for a file that does not open; the empty table below is what tells
  // the two apart.
  EXPECT_EQ(Messages(), std::vector<std::string>{kWrongFileName});
  EXPECT_TRUE(reader_.IntTable().empty());
}

TEST_F(SettingFileReaderTest, GettersFindValuesAndLeaveMissesAlone) {
  ASSERT_EQ(ReadText("iWidth 640\ndScale 1.5\nsTitle Hello  World\n"), 0);

  // The file holds no -7, so this start value shows whether a getter wrote to its output.
  int32_t width = -7;
  EXPECT_EQ(reader_.GetInt("iWidth", &width), 0);
  EXPECT_EQ(width, 640);
  float scale = -7.0f;
  EXPECT_EQ(reader_.GetFloat("dScale", &scale), 0);
  EXPECT_EQ(scale, 1.5f);
  char title[512];
  EXPECT_EQ(reader_.GetString("sTitle", title, sizeof title), 0);
  EXPECT_STREQ(title, "Hello  World");

  // Each table is searched by its own getter only, and a miss adds nothing.
  int32_t untouchedInt = -7;
  // dScale exists, but in the float table, so the integer getter has to miss it.
  EXPECT_EQ(reader_.GetInt("dScale", &untouchedInt), -1);
  EXPECT_EQ(reader_.GetInt("iHeight", &untouchedInt), -1);
  EXPECT_EQ(untouchedInt, -7);
  float untouchedFloat = -7.0f;
  EXPECT_EQ(reader_.GetFloat("iWidth", &untouchedFloat), -1);
  EXPECT_EQ(untouchedFloat, -7.0f);
  char untouchedText[8] = "keep";
  EXPECT_EQ(reader_.GetString("sName", untouchedText, sizeof untouchedText), -1);
  EXPECT_STREQ(untouchedText, "keep");
  // Looking a name up with operator[] of std::map would insert it; the unchanged sizes rule that
  // out.
  EXPECT_EQ(reader_.IntTable().size(), 1u);
  EXPECT_EQ(reader_.FloatTable().size(), 1u);
  EXPECT_EQ(reader_.TextTable().size(), 1u);
}

TEST_F(SettingFileReaderTest, GetStringCopiesAtMostSizeMinusOneCharacters) {
  ASSERT_EQ(ReadText("sTitle Hello\n"), 0);
  char small[8];
  // The filler makes writes behind the terminator visible: with size 4 the call may touch "Hel"
  // and its zero, and the last four bytes stay '#'.
  std::memset(small, '#', sizeof small);
  EXPECT_EQ(reader_.GetString("sTitle", small, 4), 0);
  // Both strings are built with a length, since a plain C string would end at the zero and hide
  // the bytes after it.
  EXPECT_EQ(std::string(small, sizeof small), std::string("Hel\0####", 8));
}

TEST_F(SettingFileReaderTest, KeysSortByUnsignedBytesWithAPrefixFirst) {
  // As signed characters the bytes C3 and A9 would be negative and sort before 'A'; as unsigned
  // ones they come after '~', which is 7E.
  ASSERT_EQ(ReadText("iB 1\ni\xC3\xA9 2\niAB 3\niA 4\ni~ 5\n"), 0);
  std::vector<std::string> keys;
  for (const auto &entry : reader_.IntTable()) {
    keys.push_back(entry.first);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{"iA", "iAB", "iB", "i~", "i\xC3\xA9"}));
}

} // namespace
