// The command buttons: ask for a file, open it, let the core convert, close.

#include "KorvaneDlg/KorvaneDlg.h"
#include "KorvaneDlg/StdioFile.h"
#include "codes/UnicodeTable.h"
#include "font/BdfReader.h"
#include "font/MultiByteBinary.h"
#include "font/SingleByteHeader.h"
#include "framework/ShowMessage.h"
#include "platform/FileDialog.h"

namespace {
constexpr bool kOpenMode = true;
constexpr bool kSaveMode = false;
constexpr DWORD kNoOptions = 0;
} // namespace

std::optional<std::string> KorvaneDlg::AskForFile(bool open, const char *defaultExtension,
                                                  DWORD flags, const char *filter) {
  FileDialog dialog(open, defaultExtension, nullptr, flags, filter, this);
  if (dialog.DoModal() == IDCANCEL) {
    return std::nullopt;
  }
  return dialog.GetPathName();
}

void KorvaneDlg::OpenBdfFile() {
  const auto path = AskForFile(kOpenMode, "bdf", kNoOptions, "BDF File(*.bdf)|*.bdf||");
  if (!path) {
    return;
  }
  StdioFile font(*path, "r");
  if (!font.IsOpen()) {
    return;
  }
  const BdfReadResult result = ReadBdfFont(font.Stream(), store_);
  if (!result.Succeeded()) {
    // Shown while the file is still open; it is closed once the box has gone.
    MessageBox(result.Message(), nullptr, MB_OK);
    return;
  }
  font.Close();
  ShowMessage(kBdfSuccessFormat, static_cast<int>(store_.Count()));
}

void KorvaneDlg::SaveSingleByteLetters() {
  const auto path = AskForFile(kSaveMode, "h", OFN_OVERWRITEPROMPT, "C Header File(*.h)|*.h||");
  if (!path) {
    return;
  }
  StdioFile header(*path, "w");
  if (!header.IsOpen()) {
    return;
  }
  WriteSingleByteHeader(store_, header.Stream());
}

void KorvaneDlg::SaveMultiByteLetters() {
  const auto path = AskForFile(kSaveMode, "bin", OFN_OVERWRITEPROMPT, "Binary File(*.bin)|*.bin||");
  if (!path) {
    return;
  }
  StdioFile binary(*path, "wb");
  if (!binary.IsOpen()) {
    return;
  }
  WriteMultiByteBinary(store_, binary.Stream());
}

void KorvaneDlg::OpenTextTable() {
  const auto path = AskForFile(kOpenMode, "txt", kNoOptions, "Text File(*.txt)|*.txt||");
  if (!path) {
    return;
  }
  auto table = std::make_unique<UnicodeTable>();
  {
    StdioFile text(*path, "r");
    if (!text.IsOpen()) {
      return;
    }
    // A table cut short by a read error is not written: it would look complete.
    if (!ReadUnicodeTable(text.Stream(), *table)) {
      return;
    }
  }
  StdioFile binary(*path + ".bin", "wb");
  if (!binary.IsOpen()) {
    return;
  }
  WriteUnicodeTable(*table, binary.Stream());
}
