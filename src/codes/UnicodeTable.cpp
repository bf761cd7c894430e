#include "codes/UnicodeTable.h"

#include "text/NumberText.h"
#include "text/TextLineReader.h"

#include <memory>
#include <string_view>

namespace {

// The three fields of a mapping line. They live for the whole read: a field that a line does not
// supply keeps the value an earlier line gave it.
struct MappingFields {
  int32_t shiftJis = 0;
  int32_t jis = 0;
  int32_t unicode = 0;
};

// "%x\t%x\t%x": each tab matches any run of white space, which "%x" skips anyway; scanning stops
// at the first field that cannot be read. True when the line gave all three.
bool ScanMappingLine(std::string_view line, MappingFields &fields) {
  for (int32_t *field : {&fields.shiftJis, &fields.jis, &fields.unicode}) {
    const ScannedNumber number = ScanHex(line);
    if (!number.converted) {
      return false;
    }
    *field = number.value;
    line.remove_prefix(number.consumed);
  }
  return true;
}

void ReadLines(TextLineReader &reader, UnicodeTable &table, std::size_t *completeLines) {
  table.fill(0);
  std::size_t complete = 0;
  MappingFields fields;
  std::string_view line;
  while (reader.ReadLine(line)) {
    line = line.substr(0, line.find('#'));
    // Mapping lines begin with their 0x prefix; comments, blank and indented lines do not.
    if (line.empty() || line[0] != '0') {
      continue;
    }
    complete += ScanMappingLine(line, fields) ? 1 : 0;
    table[static_cast<uint32_t>(fields.unicode) & 0xFFFF] =
        static_cast<uint16_t>(static_cast<uint32_t>(fields.shiftJis) & 0xFFFF);
  }
  if (completeLines != nullptr) {
    *completeLines = complete;
  }
}

} // namespace

bool ReadUnicodeTable(std::FILE *stream, UnicodeTable &table, std::size_t *completeLines) {
  TextLineReader reader(stream);
  ReadLines(reader, table, completeLines);
  return !reader.Failed();
}

void ReadUnicodeTable(std::string_view text, UnicodeTable &table, std::size_t *completeLines) {
  TextLineReader reader(text);
  ReadLines(reader, table, completeLines);
}

void UnicodeTableFromFile(const uint8_t *bytes, UnicodeTable &table) {
  for (std::size_t u = 0; u < table.size(); ++u) {
    table[u] = static_cast<uint16_t>(bytes[2 * u] << 8 | bytes[2 * u + 1]);
  }
}

void WriteUnicodeTable(const UnicodeTable &table, std::FILE *out) {
  const std::unique_ptr<uint8_t[]> file(new uint8_t[kUnicodeTableFileSize]);
  for (std::size_t u = 0; u < table.size(); ++u) {
    file[2 * u] = static_cast<uint8_t>(table[u] >> 8);
    file[2 * u + 1] = static_cast<uint8_t>(table[u] & 0xFF);
  }
  std::fwrite(file.get(), 1, kUnicodeTableFileSize, out);
}
