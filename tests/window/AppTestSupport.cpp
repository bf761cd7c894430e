#include "AppTestSupport.h"

#include "platform/TestSeam.h"
#include "platform/WindowHost.h"
#include "window/Korvane_1/KorvaneApp.h"
#include "window/framework/ProfileFile.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

void RunMainDialog(KorvaneDlg &dialog, const std::function<void(KorvaneDlg &)> &action) {
  TestApplication().mainWindow = &dialog;
  testseam::OnModalLoopStarted([&](Dialog &) {
    // Painting needs the window on screen, which the window system reports a little later.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.host()));
    action(dialog);
    // An action stopped by a failed assertion must not leave the run hanging.
    if (dialog.IsWindowVisible()) {
      dialog.EndDialog(IDCANCEL);
    }
  });
  dialog.DoModal();
  testseam::OnModalLoopStarted(nullptr);
  TestApplication().mainWindow = nullptr;
}

std::string TestFontPath(const char *fileName) {
  return std::string(FONTREL_TEST_FONT_DIR) + "/" + fileName;
}

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileText(const std::filesystem::path &path, const std::string &text) {
  std::ofstream(path, std::ios::binary) << text;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "fontrel-app-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "mkdtemp failed";
  }
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// CTest runs the tests of this executable as parallel processes that all share one profile
// file: each test holds a lock on the executable while it uses the file.
ProfileFileGuard::ProfileFileGuard() : lock_(open("/proc/self/exe", O_RDONLY | O_CLOEXEC)) {
  if (lock_ < 0 || flock(lock_, LOCK_EX) != 0) {
    ADD_FAILURE() << "cannot lock the test executable";
  }
  std::filesystem::remove(theProfileFile.Path());
}

ProfileFileGuard::~ProfileFileGuard() {
  std::filesystem::remove(theProfileFile.Path());
  if (lock_ >= 0) {
    close(lock_); // releases the lock
  }
}

bool ProfileFileGuard::Exists() const { return std::filesystem::exists(theProfileFile.Path()); }

std::string ProfileFileGuard::Value(const char *section, const char *key) const {
  char value[128];
  GetPrivateProfileStringA(section, key, "(missing)", value, sizeof value, theProfileFile.Path());
  return value;
}

void ProfileFileGuard::Write(const char *section, const char *key, int value) const {
  theProfileFile.WriteInt(section, key, value);
}

std::array<uint16_t, 12> BdfGlyphRows(const std::string &bdfPath, const std::string &code) {
  std::ifstream in(bdfPath);
  std::string line;
  const std::string start = "STARTCHAR " + code;
  while (std::getline(in, line) && line != start) {
  }
  while (std::getline(in, line) && line != "BITMAP") {
  }
  std::array<uint16_t, 12> rows{};
  for (uint16_t &row : rows) {
    std::getline(in, line);
    row = static_cast<uint16_t>(std::stoul(line, nullptr, 16));
  }
  EXPECT_TRUE(in) << "glyph " << code << " not found in " << bdfPath;
  return rows;
}
