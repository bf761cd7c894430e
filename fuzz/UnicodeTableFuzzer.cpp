// The table builder against a plain reference: sscanf("%x\t%x\t%x") on each fgets piece, with
// the three fields kept from line to line.
#include "FuzzInput.h"
#include "codes/UnicodeTable.h"

#include <cstring>

namespace {

void ReadReference(const uint8_t *data, std::size_t size, UnicodeTable &table) {
  std::memset(table.data(), 0, sizeof table);
  unsigned shiftJis = 0;
  unsigned jis = 0;
  unsigned unicode = 0;
  for (std::string piece : FgetsPieces(TextModeBytes(data, size))) {
    char *line = piece.data();
    if (char *comment = std::strchr(line, '#')) {
      *comment = '\0';
    }
    if (line[0] == '0') {
      std::sscanf(line, "%x\t%x\t%x", &shiftJis, &jis, &unicode);
      table[unicode & 0xFFFF] = static_cast<uint16_t>(shiftJis & 0xFFFF);
    }
  }
}

// Each entry high byte first, in Unicode order.
void CheckTableFile(const UnicodeTable &table, std::string_view file) {
  FUZZ_CHECK(file.size() == kUnicodeTableFileSize);
  const uint16_t *entry = table.data();
  const auto *bytes = reinterpret_cast<const uint8_t *>(file.data());
  bool same = true;
  for (std::size_t u = 0; u < table.size(); ++u, bytes += 2) {
    same &= bytes[0] == entry[u] >> 8 && bytes[1] == (entry[u] & 0xFF);
  }
  FUZZ_CHECK(same);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  static UnicodeTable table; // 128 KiB each: kept off the stack
  bool read = false;
  {
    const FilePointer input = OpenInput(data, size);
    read = ReadUnicodeTable(input.get(), table);
  }
  FUZZ_CHECK(read);
  static UnicodeTable reference;
  ReadReference(data, size, reference);
  FUZZ_CHECK(table == reference);

  static FixedOutput output(kUnicodeTableFileSize);
  WriteUnicodeTable(table, output.Open());
  CheckTableFile(table, output.Close());
  return 0;
}
