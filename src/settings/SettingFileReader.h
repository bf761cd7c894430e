#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

// Reads a parameter file of named, typed values into three tables. Keys sort byte-wise with bytes
// taken as unsigned, a prefix first (std::string's own order).
class SettingFileReader {
public:
  // Shows a report of the reader's to the user: the window passes its message box.
  using Reporter = void (*)(const char *text);

  explicit SettingFileReader(Reporter report) : report_(report) {}
  virtual ~SettingFileReader() = default;

  // 0 when the whole file was read, -1 after an error (given to the reporter).
  int Read(const char *fileName);

  // 0 and the value stored when the table holds name; -1 and the destination untouched otherwise.
  int GetInt(const char *name, int32_t *destination) const;
  int GetFloat(const char *name, float *destination) const;
  // Copies at most size - 1 characters and a terminating zero.
  int GetString(const char *name, char *destination, std::size_t size) const;

  const std::map<std::string, int32_t> &IntTable() const { return intTable_; }
  const std::map<std::string, float> &FloatTable() const { return floatTable_; }
  const std::map<std::string, std::string> &TextTable() const { return textTable_; }

private:
  Reporter report_;
  std::map<std::string, int32_t> intTable_;
  std::map<std::string, float> floatTable_;
  std::map<std::string, std::string> textTable_;
};
