// The command buttons' file dialogs, the text table command and the button without a command.

#include "AppTestSupport.h"

#include "codes/UnicodeTable.h"
#include "font/MultiByteBinary.h"
#include "window/resources/ResourceIds.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

// What a button's file dialog must be asked for; open is false for a save dialog.
struct DialogCase {
  int button;
  bool open;
  const char *defaultExtension;
  DWORD flags;
  const char *filter;
};

// The button for saving the binary table is absent because it opens no dialog, which
// SaveBinaryTableDoesNothing checks.
constexpr DialogCase kDialogCases[] = {
    {kOpenBdfFileButtonId, true, "bdf", 0, "BDF File(*.bdf)|*.bdf||"},
    {kSaveSingleByteButtonId, false, "h", 2, "C Header File(*.h)|*.h||"},
    {kSaveMultiByteButtonId, false, "bin", 2, "Binary File(*.bin)|*.bin||"},
    {kOpenTextTableButtonId, true, "txt", 0, "Text File(*.txt)|*.txt||"},
};

using CommandsTest = AppTest;

TEST_F(CommandsTest, EachCommandAsksWithItsOwnFileDialogAndEndsOnCancel) {
  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    for (const DialogCase &dialogCase : kDialogCases) {
      SCOPED_TRACE(dialogCase.filter);
      // One cancellation is supplied for each click, so the command ends right after asking and
      // neither reads nor writes a file.
      testseam::CancelFileDialog();
      testseam::ClickButton(running, dialogCase.button);
      // back() on an empty list would be undefined, so a button that asked nothing must stop the
      // test here.
      ASSERT_FALSE(testseam::FileDialogRequests().empty());
      const testseam::FileDialogRequest &request = testseam::FileDialogRequests().back();
      EXPECT_EQ(request.open, dialogCase.open);
      EXPECT_EQ(request.defaultExtension, dialogCase.defaultExtension);
      EXPECT_EQ(request.fileName, "");
      EXPECT_EQ(request.flags, dialogCase.flags);
      EXPECT_EQ(request.filter, dialogCase.filter);
      EXPECT_EQ(request.parent, &running);
    }
    // Together with the check inside the loop this shows that no button asked twice.
    EXPECT_EQ(testseam::FileDialogRequests().size(), std::size(kDialogCases));
    EXPECT_TRUE(testseam::MessageBoxes().empty());
    running.EndDialog(IDOK);
  });
}

// The dialogs open where the last file was chosen, in this run and the next: the folder is kept in
// the profile file. A cancelled dialog changes nothing.
TEST_F(CommandsTest, FileDialogsReopenInTheFolderLastUsed) {
  TempFolder first;
  TempFolder second;
  // Used in this order by the three clicks below: a file in the first folder, a cancellation, a
  // file in the second folder.
  testseam::AnswerFileDialog((first / "font.h").string());
  testseam::CancelFileDialog();
  testseam::AnswerFileDialog((second / "kanji.bin").string());
  {
    // The inner scope destroys this dialog before the next one is made, so the folder cannot be
    // carried over in the dialog object.
    KorvaneDlg dialog;
    RunMainDialog(dialog, [](KorvaneDlg &running) {
      testseam::ClickButton(running, kSaveSingleByteButtonId);
      testseam::ClickButton(running, kOpenBdfFileButtonId);
      testseam::ClickButton(running, kSaveMultiByteButtonId);
      running.EndDialog(IDOK);
    });
  }
  const auto &requests = testseam::FileDialogRequests();
  ASSERT_EQ(requests.size(), 3u);
  // A request records the folder from before its own answer. The first has none yet, and the third
  // still shows the first folder because the cancelled request between them changed nothing. The
  // second folder therefore appears in the profile file and in the next dialog.
  EXPECT_EQ(requests[0].initialFolder, "");
  // TempFolder gives out its path through operator/ alone. Appending an empty name leaves a
  // trailing slash, and parent_path() takes it off again.
  EXPECT_EQ(requests[1].initialFolder, (first / "").parent_path().string());
  EXPECT_EQ(requests[2].initialFolder, (first / "").parent_path().string());
  EXPECT_EQ(profile.Value("FileDialog", "Folder"), (second / "").parent_path().string());

  testseam::CancelFileDialog();
  KorvaneDlg reopened;
  RunMainDialog(reopened, [](KorvaneDlg &running) {
    testseam::ClickButton(running, kOpenTextTableButtonId);
    running.EndDialog(IDOK);
  });
  EXPECT_EQ(testseam::FileDialogRequests().back().initialFolder,
            (second / "").parent_path().string());
}

TEST_F(CommandsTest, SaveBinaryTableDoesNothing) {
  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    testseam::ClickButton(running, kSaveBinaryTableButtonId);
    EXPECT_TRUE(testseam::FileDialogRequests().empty());
    EXPECT_TRUE(testseam::MessageBoxes().empty());
    // The button must not close the dialog either.
    EXPECT_TRUE(running.IsWindowVisible());
    running.EndDialog(IDOK);
  });
}

// A save that fails says so in a box of the dialog's own, with the file and the reason, and leaves
// nothing behind: no new file, an existing one as it was, no temporary file.
TEST_F(CommandsTest, AFailedSaveShowsTheFileAndTheReasonAndLeavesTheOldFile) {
  TempFolder folder;
  const std::filesystem::path readOnly = folder / "read-only.bin";
  WriteFileText(readOnly, "old bytes");
  // The folder itself stays writable. A POSIX rename depends on the folder's permissions and not
  // on those of the file replaced, so the refusal expected below has to come from looking at the
  // file.
  std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
  WriteFileText(folder / "table.txt", "0x8140\t0x2121\t0x3000\t# IDEOGRAPHIC SPACE\n");
  // The text table command writes to its input's name plus ".bin", and a folder now occupies that
  // name.
  std::filesystem::create_directory(folder / "table.txt.bin");
  const struct {
    int button;
    std::string answer;
    // Differs from the answer for the text table alone: there the user picks the input, but the
    // file that cannot be saved is the output beside it.
    std::string shownPath;
    const char *reason;
  } cases[] = {
      {kSaveSingleByteButtonId, (folder / "no-such-folder/font.h").string(),
       (folder / "no-such-folder/font.h").string(),
       "cannot create a temporary file beside it: No such file or directory"},
      {kSaveMultiByteButtonId, readOnly.string(), readOnly.string(),
       "cannot replace: Permission denied"},
      {kSaveMultiByteButtonId, "/dev/null", "/dev/null",
       "is not a regular file; refusing to replace it"},
      {kOpenTextTableButtonId, (folder / "table.txt").string(), (folder / "table.txt.bin").string(),
       "cannot replace: Is a directory"},
  };
  KorvaneDlg dialog;
  RunMainDialog(dialog, [&cases](KorvaneDlg &running) {
    for (const auto &c : cases) {
      SCOPED_TRACE(c.answer);
      // Puts the seam back as the fixture's SetUp does, so the count of boxes covers this case
      // alone. The answer is given afterwards, so that it belongs to the fresh state.
      testseam::Reset();
      testseam::RecordMessageBoxes();
      testseam::AnswerFileDialog(c.answer);
      testseam::ClickButton(running, c.button);
      ASSERT_EQ(testseam::MessageBoxes().size(), 1u);
      const testseam::MessageBoxRecord &box = testseam::MessageBoxes().front();
      EXPECT_EQ(box.owner, &running);
      EXPECT_EQ(box.caption, "Fontrel");
      EXPECT_EQ(box.type, static_cast<UINT>(MB_OK | MB_ICONERROR));
      // The text has three lines: the fixed message, the path and the reason.
      EXPECT_EQ(box.text,
                "エラー: ファイルを保存できませんでした。\n" + c.shownPath + "\n" + c.reason);
    }
    running.EndDialog(IDOK);
  });
  EXPECT_FALSE(std::filesystem::exists(folder / "no-such-folder"));
  EXPECT_EQ(ReadFileBytes(readOnly),
            (std::vector<uint8_t>{'o', 'l', 'd', ' ', 'b', 'y', 't', 'e', 's'}));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "table.txt.bin"));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  std::vector<std::string> names;
  // The order of a directory iterator is unspecified, hence the sorting before the comparison. The
  // full list of names is compared, so a leftover temporary file would show up as an extra entry
  // whatever it is called.
  for (const auto &entry : std::filesystem::directory_iterator(folder / "")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"read-only.bin", "table.txt", "table.txt.bin"}));
}

// With no font loaded the double-byte file still has its full size, all zero.
TEST_F(CommandsTest, EmptyStoreGivesTheZeroBinary) {
  TempFolder folder;
  testseam::AnswerFileDialog((folder / "empty.bin").string());
  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    testseam::ClickButton(running, kSaveMultiByteButtonId);
    running.EndDialog(IDOK);
  });
  // Comparing whole vectors checks the length as well as the zeros.
  EXPECT_EQ(ReadFileBytes(folder / "empty.bin"), std::vector<uint8_t>(kMultiByteFileSize, 0));
}

// The last line starts with a tab and has four fields instead of three. What it yields is not
// stated here but judged by the comparison with ReadUnicodeTable.
constexpr const char *kMappingText = "# JIS X 0208 mapping (excerpt)\n"
                                     "0x8140\t0x2121\t0x3000\t# IDEOGRAPHIC SPACE\n"
                                     "0x889F\t0x3021\t0x4E9C\t# CJK UNIFIED IDEOGRAPH\n"
                                     "\t0x9999\t0x9999\t0x0041\n";

TEST_F(CommandsTest, TextTableIsWrittenBesideItsInput) {
  TempFolder folder;
  const auto input = folder / "JIS0208.TXT";
  WriteFileText(input, kMappingText);
  testseam::AnswerFileDialog(input.string());
  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    testseam::ClickButton(running, kOpenTextTableButtonId);
    EXPECT_TRUE(testseam::MessageBoxes().empty());
    // The table command shares the dialog with the font commands but must not put anything into
    // the glyph store.
    EXPECT_EQ(running.Glyphs().Count(), 0u);
    running.EndDialog(IDOK);
  });
  const std::vector<uint8_t> table = ReadFileBytes(folder / "JIS0208.TXT.bin");
  // The size has to be right before the table is indexed below.
  ASSERT_EQ(table.size(), kUnicodeTableFileSize);
  // The file has two bytes for each Unicode value, high byte first. The third column gives the
  // place and the first column the content: 0x3000 leads to offset 0x6000, where 0x8140 is stored
  // as 0x81, 0x40.
  EXPECT_EQ(table[2 * 0x3000], 0x81);
  EXPECT_EQ(table[2 * 0x3000 + 1], 0x40);
  EXPECT_EQ(table[2 * 0x4E9C], 0x88);
  EXPECT_EQ(table[2 * 0x4E9C + 1], 0x9F);

  // The same input is read directly with ReadUnicodeTable and turned into bytes here. This
  // compares the whole file, while the literal values above check two entries without relying on
  // that function.
  UnicodeTable expected{};
  std::FILE *stream = std::fopen(input.c_str(), "r");
  ASSERT_NE(stream, nullptr);
  EXPECT_TRUE(ReadUnicodeTable(stream, expected));
  std::fclose(stream);
  std::vector<uint8_t> expectedBytes;
  for (const uint16_t entry : expected) {
    // Split by shifting, so the expected order does not depend on the byte order of the machine.
    expectedBytes.push_back(static_cast<uint8_t>(entry >> 8));
    expectedBytes.push_back(static_cast<uint8_t>(entry & 0xFF));
  }
  EXPECT_EQ(table, expectedBytes);
}

// Nothing is written for a missing input, nor for one that fails while it is read: a table cut
// short would look complete.
TEST_F(CommandsTest, UnreadableTextTableWritesNothing) {
  TempFolder folder;
  // A folder can be opened like a file on Linux but fails at the first read, which gives the case
  // of an input that breaks off while being read.
  std::filesystem::create_directory(folder / "folder.txt");
  // The first click gets the missing file and the second the folder.
  testseam::AnswerFileDialog((folder / "missing.txt").string());
  testseam::AnswerFileDialog((folder / "folder.txt").string());
  KorvaneDlg dialog;
  RunMainDialog(dialog, [](KorvaneDlg &running) {
    testseam::ClickButton(running, kOpenTextTableButtonId);
    testseam::ClickButton(running, kOpenTextTableButtonId);
    EXPECT_TRUE(testseam::MessageBoxes().empty());
    running.EndDialog(IDOK);
  });
  EXPECT_FALSE(std::filesystem::exists(folder / "missing.txt.bin"));
  EXPECT_FALSE(std::filesystem::exists(folder / "folder.txt.bin"));
}

} // namespace
