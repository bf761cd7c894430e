/*
 * Makes two kinds of picture from an opened font: one glyph drawn in text characters, and a PNG
 * sheet of its glyphs. MakeSheet works in steps, from cells to arrangement to PNG bytes in memory,
 * and a step that fails returns a product with an error message and no file.
 */
#include "convert/PictureOutputs.h"

#include "codes/CodeText.h"
#include "files/MemoryStream.h"
#include "sheet/Sheet.h"

Product MakePreview(const OpenedFont &font, int32_t code, const std::string &output) {
  const GlyphPreview preview = MakeGlyphPreview(font.font.glyphs, code);
  std::string text = preview.text + "\n";
  for (const std::vector<bool> &row : preview.ink) {
    for (const bool cell : row) {
      // The row true, false, true prints as #.#
      text += cell ? '#' : '.';
    }
    text += '\n';
  }
  return TextFileProduct(output, text);
}

Product MakeSheet(const OpenedFont &font, const SheetOptions &options) {
  Product product;
  SheetCells cells(font.font.glyphs, MakeFontReport(font.font.glyphs, font.font.longGlyphs));
  if (options.range) {
    const auto [first, last] = *options.range;
    cells.KeepRange(first, last);
    // A range that matches nothing is reported before Arrange runs, so that the message can name
    // the codes asked for.
    if (cells.Cells().empty()) {
      product.messages.push_back(
          {MessageKind::Error, font.name, 0,
           Word(Say::SheetNoGlyphInRange, {HexCode(first) + "-" + HexCode(last)})});
      return product;
    }
  }
  std::string problem;
  const std::optional<Sheet> sheet = Sheet::Arrange(cells, options.scale, problem);
  if (!sheet) {
    product.messages.push_back(
        {MessageKind::Error, options.output, 0, Word(Say::SheetRefused, {problem})});
    return product;
  }
  OutputFile file{options.output, {}};
  std::string error;
  if (!BytesWrittenBy([&](std::FILE *out) { return sheet->WritePng(out, error); }, file.bytes)) {
    product.messages.push_back(
        {MessageKind::Error, options.output, 0, Word(Say::PictureNotWritten, {error})});
    return product;
  }
  product.files.push_back(std::move(file));
  // Set once the file is complete; the earlier returns leave ok as Product starts it.
  product.ok = true;
  return product;
}
