#pragma once

#include "settings/SettingFileReader.h"

#include <cstdint>
#include <type_traits>
#include <vector>

class KorvaneDlg;
class SettingWindow;

// A 64-byte record of the framework's record lists: plain bytes that need no clean-up.
struct PlainRecord {
  uint8_t bytes[64];
};
static_assert(sizeof(PlainRecord) == 64);
static_assert(std::is_trivially_destructible_v<PlainRecord>);

// The framework context: the parameter-file reader, the application's two windows (not owned,
// never called) and four growable sequences that this tool leaves empty.
class KorvaneBase {
public:
  // The parameter-file reader's reports, in the framework's message box.
  static void ShowReport(const char *text);

  KorvaneBase() = default;
  virtual ~KorvaneBase() = default;
  KorvaneBase(const KorvaneBase &) = delete;
  KorvaneBase &operator=(const KorvaneBase &) = delete;

  void RegisterWindows(KorvaneDlg *mainDialog, SettingWindow *settingWindow);

  const SettingFileReader &Reader() const { return reader_; }
  KorvaneDlg *MainDialog() const { return mainDialog_; }
  SettingWindow *Settings() const { return settingWindow_; }
  const std::vector<int32_t> &Integers() const { return integers_; }
  const std::vector<PlainRecord> &FirstRecords() const { return firstRecords_; }
  const std::vector<float> &Floats() const { return floats_; }
  const std::vector<PlainRecord> &SecondRecords() const { return secondRecords_; }

private:
  SettingFileReader reader_{ShowReport};
  KorvaneDlg *mainDialog_ = nullptr;
  SettingWindow *settingWindow_ = nullptr;
  std::vector<int32_t> integers_;
  std::vector<PlainRecord> firstRecords_;
  std::vector<float> floats_;
  std::vector<PlainRecord> secondRecords_;
};
