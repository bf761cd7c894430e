#include "settings/SettingFileReader.h"

#include "files/StdioFile.h"
#include "text/NumberText.h"
#include "text/TextLineReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <sys/stat.h>

namespace {

// Opens a file to read; a folder counts as a file that cannot be opened.
StdioFile OpenForReading(const char *fileName) {
  if (fileName == nullptr) {
    return StdioFile();
  }
  StdioFile file = StdioFile::Open(fileName, "r");
  struct stat status {};
  if (file && (::fstat(::fileno(file.Get()), &status) != 0 || S_ISDIR(status.st_mode))) {
    return StdioFile();
  }
  return file;
}

bool IsIntegerType(char letter) { return letter == 'i' || letter == 'n'; }
bool IsFloatType(char letter) { return letter == 'd' || letter == 'f'; }

int32_t IncrementedCount(int32_t count) {
  // A count at the top of the range wraps to the bottom instead of overflowing.
  return static_cast<int32_t>(static_cast<uint32_t>(count) + 1u);
}

// Stores the entries of lines into the three tables, as NAME's type letters say.
class TableWriter {
public:
  TableWriter(std::map<std::string, int32_t> &ints, std::map<std::string, float> &floats,
              std::map<std::string, std::string> &texts)
      : ints_(ints), floats_(floats), texts_(texts) {}

  // False when NAME's letters name no table.
  bool Store(std::string_view name, std::string_view value) {
    const char type = name.empty() ? '\0' : name.front();
    if (IsIntegerType(type)) {
      ints_[std::string(name)] = ParseAtoi(value);
    } else if (IsFloatType(type)) {
      floats_[std::string(name)] = static_cast<float>(ParseAtof(value));
    } else if (type == 's') {
      texts_[std::string(name)] = std::string(value);
    } else if (type == 'a') {
      return StoreArrayElement(name.substr(1), value);
    } else {
      return false;
    }
    return true;
  }

private:
  // The next element of the array BASE; its count lives in the integer table under BASE, shared
  // with a scalar of the same name.
  bool StoreArrayElement(std::string_view base, std::string_view value) {
    const char type = base.empty() ? '\0' : base.front();
    if (!IsIntegerType(type) && !IsFloatType(type)) {
      return false;
    }
    int32_t &count = ints_[std::string(base)]; // entered with 0 when new
    const int32_t index = count;
    const std::string element = std::string(base) + std::to_string(index);
    if (IsIntegerType(type)) {
      ints_[element] = ParseAtoi(value);
    } else {
      floats_[element] = static_cast<float>(ParseAtof(value));
    }
    count = IncrementedCount(index);
    return true;
  }

  std::map<std::string, int32_t> &ints_;
  std::map<std::string, float> &floats_;
  std::map<std::string, std::string> &texts_;
};

} // namespace

int SettingFileReader::Read(const char *fileName) {
  const StdioFile file = OpenForReading(fileName);
  if (!file) {
    report_("SettingFileReader::Error : Wrong file name.");
    return -1;
  }
  intTable_.clear();
  floatTable_.clear();
  textTable_.clear();

  TableWriter tables(intTable_, floatTable_, textTable_);
  TextLineReader reader(file.Get());
  std::string_view line;
  for (int lineNumber = 0; reader.ReadLineWithoutFeed(line); ++lineNumber) {
    if (line.empty() || line.front() == ';') {
      continue;
    }
    const auto separator = line.find_first_of(" \t");
    if (separator == std::string_view::npos) {
      report_(("SettingFileReader::Error : Syntax Error(line " + std::to_string(lineNumber) + ").")
                  .c_str());
      return -1;
    }
    if (!tables.Store(line.substr(0, separator), line.substr(separator + 1))) {
      report_(
          ("SettingFileReader::Error : Wrong input data(line " + std::to_string(lineNumber) + ").")
              .c_str());
      return -1;
    }
  }
  if (reader.Failed()) {
    // The rest of the file could not be read: no reason to pretend the whole file was.
    report_("SettingFileReader::Error : Wrong file name.");
    return -1;
  }
  return 0;
}

int SettingFileReader::GetInt(const char *name, int32_t *destination) const {
  const auto found = intTable_.find(name);
  if (found == intTable_.end()) {
    return -1;
  }
  *destination = found->second;
  return 0;
}

int SettingFileReader::GetFloat(const char *name, float *destination) const {
  const auto found = floatTable_.find(name);
  if (found == floatTable_.end()) {
    return -1;
  }
  *destination = found->second;
  return 0;
}

int SettingFileReader::GetString(const char *name, char *destination, std::size_t size) const {
  const auto found = textTable_.find(name);
  if (found == textTable_.end()) {
    return -1;
  }
  if (size > 0) {
    const std::size_t copied = std::min(found->second.size(), size - 1);
    std::memcpy(destination, found->second.data(), copied);
    destination[copied] = '\0';
  }
  return 0;
}
