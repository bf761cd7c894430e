// The parameter-file reader on a file of the fuzz input, against a plain reference built on
// atoi, atof and the fgets pieces; then every value found is looked up through the getters.
#include "FuzzInput.h"
#include "RecordedMessage.h"
#include "settings/SettingFileReader.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// What a correct read must leave behind: result is 0 with an empty message, or -1 with the report
// of the line that stopped it.
struct Tables {
  int result = 0;
  std::string message;
  std::map<std::string, int32_t> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> texts;
};

bool IsInteger(char c) { return c == 'i' || c == 'n'; }
bool IsFloat(char c) { return c == 'd' || c == 'f'; }

// False when NAME names no table.
bool Store(Tables &tables, const std::string &name, const char *value) {
  // The first letter of the name alone picks the table. An empty name gets a letter that matches
  // none, so it is refused.
  const char type = name.empty() ? '\0' : name[0];
  if (IsInteger(type)) {
    tables.ints[name] = std::atoi(value);
  } else if (IsFloat(type)) {
    tables.floats[name] = static_cast<float>(std::atof(value));
  } else if (type == 's') {
    tables.texts[name] = value;
  } else if (type == 'a' && (IsInteger(name[1]) || IsFloat(name[1]))) {
    // An array line appends: the name without its 'a' holds the count, always among the ints, even
    // for floats. With no earlier nSize, "anSize 5" stores nSize0 = 5 and sets nSize to 1; after
    // "nSize 3" it would store nSize3 and set nSize to 4.
    const std::string base = name.substr(1);
    const int32_t count = tables.ints[base];
    const std::string element = base + std::to_string(count);
    if (IsInteger(name[1])) {
      tables.ints[element] = std::atoi(value);
    } else {
      tables.floats[element] = static_cast<float>(std::atof(value));
    }
    // Adding as unsigned makes a count of 2147483647 wrap, where signed addition would be
    // undefined.
    tables.ints[base] = static_cast<int32_t>(static_cast<uint32_t>(count) + 1u);
  } else {
    return false;
  }
  return true;
}

Tables ReadReference(const uint8_t *data, std::size_t size) {
  Tables tables;
  char message[512];
  int lineNumber = 0;
  for (const std::string &piece : FgetsPieces(TextModeBytes(data, size))) {
    const std::string line = CutLine(piece);
    // Empty lines and ';' lines store nothing but still count, so reported numbers match positions
    // in the file, starting from 0.
    if (!line.empty() && line[0] != ';') {
      // Only the first blank is the separator; further ones belong to the value. A line that
      // starts with a blank has an empty name and so ends as wrong input data, not as a syntax
      // error.
      const std::size_t separator = line.find_first_of(" \t");
      if (separator == std::string::npos) {
        std::snprintf(message, sizeof message, "SettingFileReader::Error : Syntax Error(line %d).",
                      lineNumber);
      } else if (!Store(tables, line.substr(0, separator), line.c_str() + separator + 1)) {
        std::snprintf(message, sizeof message,
                      "SettingFileReader::Error : Wrong input data(line %d).", lineNumber);
      } else {
        ++lineNumber;
        continue;
      }
      // The first bad line ends the read, but entries stored before it stay and are compared too.
      tables.result = -1;
      tables.message = message;
      return tables;
    }
    ++lineNumber;
  }
  return tables;
}

// The input as a file in memory, opened by its name under /proc.
class InputFile {
public:
  InputFile()
      : descriptor_(memfd_create("settings", 0)),
        path_("/proc/self/fd/" + std::to_string(descriptor_)) {
    FUZZ_CHECK(descriptor_ >= 0);
  }

  const char *Write(const uint8_t *data, std::size_t size) {
    // The same file serves every run, so it is emptied first; otherwise a shorter input would keep
    // the tail of a longer one.
    FUZZ_CHECK(ftruncate(descriptor_, 0) == 0);
    FUZZ_CHECK(pwrite(descriptor_, data, size, 0) == static_cast<ssize_t>(size));
    return path_.c_str();
  }

private:
  // Must stay declared before path_, whose initializer uses it.
  int descriptor_;
  std::string path_;
};

// Looks up each entry under its own name and expects the table's value back, then tries a name
// that cannot be there.
void CheckGetters(const SettingFileReader &reader) {
  for (const auto &[name, value] : reader.IntTable()) {
    int32_t got = 0;
    FUZZ_CHECK(reader.GetInt(name.c_str(), &got) == 0 && got == value);
  }
  for (const auto &[name, value] : reader.FloatTable()) {
    float got = 0;
    FUZZ_CHECK(reader.GetFloat(name.c_str(), &got) == 0 &&
               std::memcmp(&got, &value, sizeof got) == 0);
  }
  for (const auto &[name, value] : reader.TextTable()) {
    // No value is longer than 509 characters, so a 512-byte destination takes each whole.
    FUZZ_CHECK(value.size() <= 509);
    char got[512];
    FUZZ_CHECK(reader.GetString(name.c_str(), got, sizeof got) == 0 && value == got);
  }
  // No line can store an empty name, so this lookup must fail, leave the destination alone and, as
  // the size check shows, add no entry to the table.
  int32_t untouched = 7;
  const std::size_t count = reader.IntTable().size();
  FUZZ_CHECK(reader.GetInt("", &untouched) == -1 && untouched == 7);
  FUZZ_CHECK(reader.IntTable().size() == count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  static InputFile input;
  const char *path = input.Write(data, size);
  // The list outlives a run, so reports of the previous input would spoil the count below.
  RecordedMessages().clear();
  SettingFileReader reader(RecordMessage);
  const int result = reader.Read(path);

  const Tables expected = ReadReference(data, size);
  FUZZ_CHECK(result == expected.result);
  FUZZ_CHECK(RecordedMessages().size() == (result == 0 ? 0u : 1u));
  FUZZ_CHECK(result == 0 || RecordedMessages().front() == expected.message);
  FUZZ_CHECK(reader.IntTable() == expected.ints);
  FUZZ_CHECK(reader.TextTable() == expected.texts);
  FUZZ_CHECK(reader.FloatTable().size() == expected.floats.size());
  // The sizes are already known to be equal, so this iterator cannot run past its end while both
  // tables are walked in step. Values are compared as bytes because a NaN never equals itself.
  auto floats = expected.floats.begin();
  for (const auto &[name, value] : reader.FloatTable()) {
    FUZZ_CHECK(name == floats->first && std::memcmp(&value, &floats->second, sizeof value) == 0);
    ++floats;
  }
  CheckGetters(reader);
  return 0;
}
