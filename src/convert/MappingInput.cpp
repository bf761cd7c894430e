/*
 * Loads a mapping table, its form told by size alone: exactly kUnicodeTableFileSize bytes are the
 * binary form, other sizes are parsed as text.
 */
#include "convert/MappingInput.h"

std::unique_ptr<UnicodeTable> LoadUnicodeTable(const NamedInput &input) {
  auto table = std::make_unique<UnicodeTable>();
  if (input.bytes.size() == kUnicodeTableFileSize) {
    UnicodeTableFromFile(reinterpret_cast<const uint8_t *>(input.bytes.data()), *table);
  } else {
    ReadUnicodeTable(input.bytes, *table);
  }
  return table;
}
