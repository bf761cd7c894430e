#pragma once

#include "platform/TestSeam.h"
#include "platform/testing/TestInput.h"
#include "window/KorvaneDlg/KorvaneDlg.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The application object of the test process (what Korvane_1.cpp defines for the real program).
class KorvaneApp;
KorvaneApp &TestApplication();

// Runs the dialog modally the way the application does (registered as the main window first).
// action runs once the modal loop has started and must end the dialog.
void RunMainDialog(KorvaneDlg &dialog, const std::function<void(KorvaneDlg &)> &action);

std::string TestFontPath(const char *fileName);
std::vector<uint8_t> ReadFileBytes(const std::filesystem::path &path);
void WriteFileText(const std::filesystem::path &path, const std::string &text);

// A fresh folder, removed with everything in it at the end of the scope.
class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder &) = delete;
  TempFolder &operator=(const TempFolder &) = delete;
  std::filesystem::path operator/(const char *name) const { return path_ / name; }

private:
  std::filesystem::path path_;
};

// The test process's own profile file (beside the test binary): absent at the start and at the
// end of the scope, and used by no other test process meanwhile.
class ProfileFileGuard {
public:
  ProfileFileGuard();
  ~ProfileFileGuard();
  ProfileFileGuard(const ProfileFileGuard &) = delete;
  ProfileFileGuard &operator=(const ProfileFileGuard &) = delete;
  bool Exists() const;
  // The value of a key, or "(missing)".
  std::string Value(const char *section, const char *key) const;
  void Write(const char *section, const char *key, int value) const;

private:
  int lock_;
};

// Every test starts and ends with a clean seam (message boxes recorded, not shown) and without
// the process's profile file.
class AppTest : public ::testing::Test {
protected:
  void SetUp() override {
    testseam::Reset();
    testseam::RecordMessageBoxes();
  }
  void TearDown() override { testseam::Reset(); }

  ProfileFileGuard profile;
};

// The twelve bitmap rows of the glyph named code in a BDF file, leftmost pixel in bit 15.
std::array<uint16_t, 12> BdfGlyphRows(const std::string &bdfPath, const std::string &code);
