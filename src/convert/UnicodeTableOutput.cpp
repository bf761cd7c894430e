/*
 * Fills a table from the given mapping text, or from the built-in mapping when there is none, and
 * writes it into a single output file in memory.
 */
#include "convert/UnicodeTableOutput.h"

#include "codes/JisX0208Mapping.h"
#include "codes/UnicodeTable.h"
#include "files/FileKind.h"
#include "files/MemoryStream.h"

#include <memory>

Product MakeUnicodeTable(const NamedInput *mapping, const std::string &output) {
  Product product;
  auto table = std::make_unique<UnicodeTable>();
  if (mapping == nullptr) {
    FillBuiltinUnicodeTable(*table);
  } else {
    std::size_t mappingLines = 0;
    ReadUnicodeTable(mapping->bytes, *table, &mappingLines);
    // One mapping line is enough to go on. With none, the kind guessed from the input's bytes
    // helps word the error, and the product returns without a file, its ok still false.
    if (mappingLines == 0) {
      product.messages.push_back(
          {MessageKind::Error, mapping->name, 0,
           DescribeUnusableInput(FileKindOfHead(mapping->bytes), "a mapping text",
                                 Say::MappingIsFont, Say::MappingNoLine)});
      return product;
    }
  }
  OutputFile file{output, {}};
  BytesWrittenBy(
      [&](std::FILE *out) {
        WriteUnicodeTable(*table, out);
        return true;
      },
      file.bytes);
  product.files.push_back(std::move(file));
  product.ok = true;
  return product;
}
