// The command buttons: ask for a file, open it, let the core convert, close.

#include "codes/UnicodeTable.h"
#include "files/AtomicFile.h"
#include "files/StdioFile.h"
#include "font/MultiByteBinary.h"
#include "font/SingleByteHeader.h"
#include "font/WindowBdfReader.h"
#include "platform/FileDialog.h"
#include "window/KorvaneDlg/KorvaneDlg.h"
#include "window/framework/ProfileFile.h"
#include "window/framework/ShowMessage.h"

namespace {
constexpr bool kOpenMode = true;
constexpr bool kSaveMode = false;
constexpr DWORD kNoOptions = 0;
constexpr const char *kSaveFailedText = "エラー: ファイルを保存できませんでした。";
// The folder of the file last chosen, where the next file dialog opens.
constexpr const char *kFileDialogSection = "FileDialog";
constexpr const char *kFolderKey = "Folder";
constexpr int kFolderSize = 512;

std::string FolderOf(const std::string &path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}
} // namespace

std::optional<std::string> KorvaneDlg::AskForFile(bool open, const char *defaultExtension,
                                                  DWORD flags, const char *filter) {
  FileDialog dialog(open, defaultExtension, nullptr, flags, filter, this);
  char folder[kFolderSize];
  theProfileFile.ReadString(kFileDialogSection, kFolderKey, folder, sizeof folder);
  dialog.SetInitialFolder(folder);
  if (dialog.DoModal() == IDCANCEL) {
    return std::nullopt;
  }
  const std::string path = dialog.GetPathName();
  theProfileFile.WriteString(kFileDialogSection, kFolderKey, FolderOf(path).c_str());
  return path;
}

void KorvaneDlg::OpenBdfFile() {
  const auto path = AskForFile(kOpenMode, "bdf", kNoOptions, "BDF File(*.bdf)|*.bdf||");
  if (path) {
    ReadFont(*path);
  }
}

void KorvaneDlg::ReadFont(const std::string &path) {
  StdioFile font = StdioFile::Open(path, "r");
  if (!font) {
    return;
  }
  const WindowBdfResult result = ReadWindowBdf(font.Get(), glyphs_);
  if (!result.Succeeded()) {
    // Shown while the file is still open; it is closed once the box has gone.
    MessageBox(result.Message(), nullptr, MB_OK);
    return;
  }
  font.Close();
  ShowMessage(kBdfSuccessFormat, static_cast<int>(glyphs_.Count()));
}

void KorvaneDlg::SaveSingleByteLetters() {
  const auto path = AskForFile(kSaveMode, "h", OFN_OVERWRITEPROMPT, "C Header File(*.h)|*.h||");
  if (!path) {
    return;
  }
  SaveOutput(*path, [this](std::FILE *header) { WriteSingleByteHeader(glyphs_, header); });
}

void KorvaneDlg::SaveMultiByteLetters() {
  const auto path = AskForFile(kSaveMode, "bin", OFN_OVERWRITEPROMPT, "Binary File(*.bin)|*.bin||");
  if (!path) {
    return;
  }
  SaveOutput(*path, [this](std::FILE *binary) { WriteMultiByteBinary(glyphs_, binary); });
}

void KorvaneDlg::OpenTextTable() {
  const auto path = AskForFile(kOpenMode, "txt", kNoOptions, "Text File(*.txt)|*.txt||");
  if (!path) {
    return;
  }
  auto table = std::make_unique<UnicodeTable>();
  {
    const StdioFile text = StdioFile::Open(*path, "r");
    if (!text) {
      return;
    }
    // A table cut short by a read error is not written: it would look complete.
    if (!ReadUnicodeTable(text.Get(), *table)) {
      return;
    }
  }
  SaveOutput(*path + ".bin", [&table](std::FILE *binary) { WriteUnicodeTable(*table, binary); });
}

// The output appears complete or not at all, and a failure is said: a file that silently stayed
// old or half-written would pass for the one just saved.
void KorvaneDlg::SaveOutput(const std::string &path,
                            const std::function<void(std::FILE *)> &write) {
  AtomicFile output(path);
  if (output.Open()) {
    write(output.Stream());
    if (output.Commit()) {
      return;
    }
  }
  const std::string text = std::string(kSaveFailedText) + "\n" + path + "\n" + output.Error();
  MessageBox(text.c_str(), nullptr, MB_OK | MB_ICONERROR);
}
